#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>

class MidiDevice;

/** Uploads one audio sample to a sample slot of the Wexen Rhythm.

    sendSampleFile() (message thread) reads a WAV or AIFF file, turns it into 44100 Hz mono
    16-bit with its peak normalised to 0.98 of full scale, and sends the opening message that
    announces the length and the slot. When the instrument accepts (its answer 64 02), the owner
    starts the thread, which sends the data as 7-bit packed packets 2 ms apart, reports progress in
    whole percent and ends with the closing message.

    Every message goes through a send function that wraps the device's guarded send path; when
    that reports the device gone (the device was closed), the upload ends at the next packet. */
class FileSender : public juce::Thread
{
public:
    /** Receives the upload's progress. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** Called on the sender's thread, at most once per whole percent, ending with 100.
            The sender is stopped from the message thread, so a listener that needs the
            message-manager lock must take it in its thread-aware form
            (juce::MessageManagerLock (juce::Thread::getCurrentThread())) and give up when that
            fails, never wait for it unconditionally. */
        virtual void fileSendProgress (int percent) = 0;
    };

    /** Writes one message to the instrument at once; returns false when the device is gone.
        Called on the message thread and on the sender's thread. */
    using SendFunction = std::function<bool (const juce::MidiMessage&)>;

    static constexpr int numSlots = 64;
    static constexpr int targetSampleRate = 44100;
    static constexpr int dataBytesPerPacket = 168; ///< 24 groups of seven
    /** The opening message carries the padded length in 24 bits. */
    static constexpr juce::uint32 maxPaddedLength = 0xffffff;

    FileSender();
    /** Stops a running upload first (bounded: one packet and one 2 ms pause). */
    ~FileSender() override;

    /** Message thread. Prepares the sample data from the file and sends the opening message.
        Returns true when the upload is armed (readyToSend set); false, with nothing sent, for a
        file no registered format reads, a file the instrument cannot take (see
        prepareSampleData), a slot outside 0..63, no send function, or while an upload runs. */
    bool sendSampleFile (const juce::File& file, SendFunction send, int slot);

    /** The same, to the instrument of this open port wrapper through its guarded send path: the
        upload ends at the next packet once the device is closed. Message thread. */
    bool sendSampleFile (const juce::File& file, MidiDevice* device, int slot);

    /** Message thread. Ends a running upload (no closing message) and forgets the armed one. */
    void cancelUpload();

    /** Set once the opening message is out; the owner clears it when it starts the thread. */
    std::atomic<bool> readyToSend{ false };

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** Registered by the owner (the basic formats). */
    juce::AudioFormatManager formatManager;

    //==============================================================================
    /** The conversion: reads the whole reader and builds the sample data block, the 2 × m byte
        count (32 bits, least significant byte first) followed by m signed 16-bit samples at
        44100 Hz. Refuses (returns false, logs why) channel counts other than 1 or 2, sample sizes
        other than 16 to 32 bits, rates below 44100 Hz, a file too short to give one sample and
        data the 24-bit length cannot carry. Of a WAV or AIFF file whose header claims more frames
        than its bytes hold, only as many frames as the bytes hold are read.
        A silent file gives all-zero samples. */
    bool prepareSampleData (juce::AudioFormatReader& reader, juce::MemoryBlock& dest);

    /** The opening message for sample data of dataBytes bytes and a slot. */
    static juce::MidiMessage makeOpeningMessage (juce::uint32 dataBytes, int slot);
    /** One data packet: up to 168 data bytes, packed, the last group filled with zeros. */
    static juce::MidiMessage makeDataPacket (const juce::uint8* data, int numBytes);
    static juce::MidiMessage makeClosingMessage();

    /** Packed bytes an upload of dataBytes sends: whole groups of eight. */
    static juce::uint32 packedLengthFor (juce::uint32 dataBytes) noexcept { return (dataBytes + 6) / 7 * 8; }
    /** dataBytes padded up to whole groups of seven. */
    static juce::uint32 paddedLengthFor (juce::uint32 dataBytes) noexcept { return (dataBytes + 6) / 7 * 7; }

    /** The armed data (for the owner's display and for tests); message thread. */
    const juce::MemoryBlock& getSampleData() const noexcept { return sampleData; }

private:
    void run() override;
    void resampleAndNormalise (int numInputSamples, double inputRate, int numOutputSamples, juce::int16* out);

    std::unique_ptr<juce::AudioFormatReader> sampleReader;
    juce::AudioBuffer<float> sampleBuffer;
    int slotNumber = 0;
    juce::MemoryBlock sampleData;
    SendFunction sendToDevice;
    juce::uint32 packedTotal = 0, paddedLength = 0;
    juce::uint64 packedSent = 0;
    int lastPercent = 0;

    juce::ListenerList<Listener, juce::Array<Listener*, juce::CriticalSection>> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileSender)
};
