#pragma once

#include <juce_core/juce_core.h>

#include "../DeviceSendPath.h"

#include <atomic>

class Trumil;

/** The Trumil's sequence upload, on its own thread ("TrumilSeqDataTxThread"): the 1806-byte
    sequence block as eleven 7-bit packed SysEx packets to one location, 40 ms apart.

    Owned by the Trumil device object; destroying it (the device object going away, or the device
    closing) stops a running upload after its current packet or pause. */
class TrumilSequenceSender : private juce::Thread
{
public:
    static constexpr int sequenceBytes = 1806;
    static constexpr int dataBytesPerPacket = 175; ///< 25 groups of seven
    static constexpr int pauseMs = 40;

    TrumilSequenceSender();
    ~TrumilSequenceSender() override;

    /** Message thread. Starts the upload of data (1806 bytes are always sent: missing ones as 0,
        extra ones not) to the location slot & 0xff (bank × 16 + slot) through the path. Returns
        false, changing nothing, while an upload runs or for a mode other than 2. */
    bool start (const juce::Array<juce::uint8>& data, int slot, int mode, DeviceSendPath path);

    /** True from start() until the thread has finished. Any thread. */
    bool isUploading() const noexcept { return uploading.load(); }

    /** Message thread: ends a running upload after its current packet or pause. */
    void stop();

    /** Packet k (0 to 10) of the block, with its header and F7. */
    static juce::MidiMessage makePacket (const juce::uint8* block, int blockSize, int packetIndex, juce::uint8 slot);

    juce::Array<juce::uint8> sequenceUploadBuffer;
    juce::uint8 sequenceUploadSlot = 0;

private:
    void run() override;

    DeviceSendPath sendPath;
    std::atomic<bool> uploading{ false };
};
