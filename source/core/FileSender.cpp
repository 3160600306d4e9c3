#include "FileSender.h"
#include "DeviceSendPath.h"
#include "SevenBitPacking.h"
#include "WavFileFilter.h"

#include <cmath>
#include <cstdio>

namespace
{
void logLine (const juce::String& text)
{
    std::fprintf (stderr, "%s\n", text.toRawUTF8());
    std::fflush (stderr);
}

constexpr juce::uint8 header[] = { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64 };
constexpr double maxSourceRate = 192000.0;
constexpr unsigned int minBitsPerSample = 16, maxBitsPerSample = 32;
constexpr int readChunk = 65536;
constexpr float peakTarget = 0.98f;
} // namespace

namespace
{
/** The frames to read: what the header claims, but no more than an uncompressed file's bytes can
    hold. A header may claim more than that (a file cut short, or damaged); read as it stands, a
    few bytes would make the upload allocate, resample and announce megabytes of silence. */
juce::int64 framesHeld (const juce::AudioFormatReader& reader)
{
    const auto claimed = reader.lengthInSamples;
    const auto format = reader.getFormatName();
    if (reader.input == nullptr || (format != "WAV file" && format != "AIFF file"))
        return claimed;

    const auto bytesPerFrame = (juce::int64) reader.numChannels * (juce::int64) (reader.bitsPerSample / 8);
    const auto fileBytes = reader.input->getTotalLength();
    if (bytesPerFrame <= 0 || fileBytes < 0)
        return claimed;
    return juce::jmin (claimed, fileBytes / bytesPerFrame);
}
} // namespace

FileSender::FileSender() : juce::Thread ("FileSendThread") {}

FileSender::~FileSender()
{
    cancelUpload();
}

void FileSender::cancelUpload()
{
    signalThreadShouldExit();
    // Each pass of the upload is one packet and a 2 ms pause, so this returns promptly.
    waitForThreadToExit (-1);
    readyToSend = false;
    sendToDevice = nullptr;
}

bool FileSender::sendSampleFile (const juce::File& file, SendFunction send, int slot)
{
    if (isThreadRunning() && ! waitForThreadToExit (200))
    {
        logLine ("[FILE_SEND] Error: an upload is still running");
        return false;
    }

    sampleData.reset();
    packedTotal = paddedLength = 0;

    sampleReader = WavFileFilter::createReader (formatManager, file);
    if (sampleReader == nullptr)
        return false;

    if (slot < 0 || slot >= numSlots)
    {
        logLine ("[FILE_SEND] Error: slot " + juce::String (slot) + " is not 0 to 63");
        return false;
    }

    juce::MemoryBlock data;
    if (! prepareSampleData (*sampleReader, data))
        return false;

    if (send == nullptr)
        return false;

    sampleData.swapWith (data);
    slotNumber = slot;
    const auto n = (juce::uint32) sampleData.getSize();
    packedTotal = packedLengthFor (n);
    paddedLength = paddedLengthFor (n);

    if (! send (makeOpeningMessage (n, slotNumber)))
    {
        logLine ("[FILE_SEND] Error: Midi Port dissapeared!");
        sampleData.reset();
        packedTotal = paddedLength = 0;
        return false;
    }

    sendToDevice = std::move (send);
    readyToSend = true;
    return true;
}

bool FileSender::sendSampleFile (const juce::File& file, MidiDevice* device, int slot)
{
    if (device == nullptr)
        return false;
    return sendSampleFile (
        file, [path = DeviceSendPath (device)] (const juce::MidiMessage& m) { return path.send (m); }, slot);
}

//==============================================================================
bool FileSender::prepareSampleData (juce::AudioFormatReader& reader, juce::MemoryBlock& dest)
{
    const auto channels = (int) reader.numChannels;
    const auto rate = reader.sampleRate;
    const auto length = framesHeld (reader);

    if (channels < 1 || channels > 2)
    {
        logLine ("[FILE_SEND] Error: " + juce::String (channels) + " channels; only mono or stereo files can be sent");
        return false;
    }
    // The instrument takes 16 to 32 bits; a header that claims more than the readers' own buffers
    // hold would also have them read nothing, again and again, for ever.
    if (reader.bitsPerSample < minBitsPerSample || reader.bitsPerSample > maxBitsPerSample)
    {
        logLine ("[FILE_SEND] Error: " + juce::String (reader.bitsPerSample) + " bits per sample; 16 to 32 bits can be sent");
        return false;
    }
    if (! std::isfinite (rate) || rate < targetSampleRate || rate > maxSourceRate)
    {
        logLine ("[FILE_SEND] Error: sample rate " + juce::String (rate) + " Hz; 44100 to 192000 Hz can be sent");
        return false;
    }

    // m = L * 44100 / R, checked against what the 24-bit length of the opening message carries
    // before anything is allocated.
    const auto maxSamples = (double) ((maxPaddedLength - 6 - 4) / 2);
    const double outputSamples = std::floor ((double) length * targetSampleRate / rate);
    if (length <= 0 || outputSamples < 1.0)
    {
        logLine ("[FILE_SEND] Error: the file is too short to send");
        return false;
    }
    if (outputSamples > maxSamples)
    {
        logLine ("[FILE_SEND] Error: the file is too long to send");
        return false;
    }

    const auto numIn = (int) length;
    const auto numOut = (int) outputSamples;

    // The sum of the channels at the source rate (a mono file counts twice, as its two equal
    // channels would), read in chunks so that only one mono copy of the file is held.
    sampleBuffer.setSize (1, numIn, false, false, true);
    juce::AudioBuffer<float> chunk (channels, juce::jmin (readChunk, numIn));
    auto* sum = sampleBuffer.getWritePointer (0);
    for (int start = 0; start < numIn; start += chunk.getNumSamples())
    {
        const int count = juce::jmin (chunk.getNumSamples(), numIn - start);
        chunk.clear();
        reader.read (&chunk, 0, count, start, true, channels > 1);
        const auto* left = chunk.getReadPointer (0);
        const auto* right = chunk.getReadPointer (channels > 1 ? 1 : 0);
        // A float file may hold samples that are no number or infinite; they are sent as
        // silence, so that nothing after them (the peak, the gain) stops being a number.
        for (int i = 0; i < count; ++i)
        {
            const float both = left[i] + right[i];
            sum[start + i] = std::isfinite (both) ? both : 0.0f;
        }
    }

    const auto dataBytes = (size_t) (4 + 2 * numOut);
    dest.setSize (dataBytes, false);
    auto* bytes = static_cast<juce::uint8*> (dest.getData());
    const auto countField = (juce::uint32) (2 * numOut);
    for (int b = 0; b < 4; ++b)
        bytes[b] = (juce::uint8) (countField >> (8 * b));

    resampleAndNormalise (numIn, rate, numOut, reinterpret_cast<juce::int16*> (bytes + 4));
    return true;
}

void FileSender::resampleAndNormalise (int numIn, double inputRate, int numOut, juce::int16* out)
{
    auto* sum = sampleBuffer.getWritePointer (0);

    // Linear interpolation at output position i * step. The step is at least 1, so output i
    // reads only input positions i and later and the buffer can be resampled in place.
    const double step = inputRate / targetSampleRate;
    float peak = 0.0f;
    for (int i = 0; i < numOut; ++i)
    {
        const double p = i * step;
        const auto k = (int) p;
        const auto f = (float) (p - k);
        const float value = k + 1 < numIn ? (1.0f - f) * sum[k] + f * sum[k + 1] : sum[juce::jmin (k, numIn - 1)];
        sum[i] = value;
        peak = juce::jmax (peak, std::abs (value));
    }

    // A silent file stays silent instead of dividing by zero. The gain is a double: for a file
    // whose loudest sample is tiny it exceeds what a float holds.
    const double gain = peak > 0.0f ? (double) peakTarget / (double) peak : 0.0;
    for (int i = 0; i < numOut; ++i)
    {
        const auto sample = (juce::int16) (juce::int32) (gain * (double) sum[i] * 32767.0);
        const auto bits = (juce::uint16) sample;
        auto* dest = reinterpret_cast<juce::uint8*> (out + i);
        dest[0] = (juce::uint8) (bits & 0xff);
        dest[1] = (juce::uint8) (bits >> 8);
    }
}

//==============================================================================
juce::MidiMessage FileSender::makeOpeningMessage (juce::uint32 dataBytes, int slot)
{
    const auto s = paddedLengthFor (dataBytes);
    const juce::uint8 h = (juce::uint8) (((s >> 23) & 1) << 2 | ((s >> 15) & 1) << 1 | ((s >> 7) & 1));
    const juce::uint8 message[] = { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x01, h,
                                    (juce::uint8) ((s >> 16) & 0x7f), (juce::uint8) ((s >> 8) & 0x7f),
                                    (juce::uint8) (s & 0x7f), (juce::uint8) (slot & 0x7f), 0xf7 };
    return juce::MidiMessage (message, (int) sizeof (message));
}

juce::MidiMessage FileSender::makeDataPacket (const juce::uint8* data, int numBytes)
{
    numBytes = juce::jlimit (0, dataBytesPerPacket, numBytes);
    juce::uint8 packet[7 + sevenBitPacking::packedSize (dataBytesPerPacket) + 1];
    std::copy (std::begin (header), std::end (header), packet);
    packet[6] = 0x03;
    const int packed = sevenBitPacking::pack (data, numBytes, packet + 7, sevenBitPacking::packedSize (dataBytesPerPacket));
    packet[7 + packed] = 0xf7;
    return juce::MidiMessage (packet, 7 + packed + 1);
}

juce::MidiMessage FileSender::makeClosingMessage()
{
    const juce::uint8 message[] = { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x04, 0xf7 };
    return juce::MidiMessage (message, (int) sizeof (message));
}

//==============================================================================
void FileSender::run()
{
    logLine ("[FILE_SEND] Starting upload...");
    packedSent = 0;
    lastPercent = 0;

    const auto* data = static_cast<const juce::uint8*> (sampleData.getData());
    const auto total = (int) sampleData.getSize();
    int position = 0;

    while (position < total)
    {
        if (threadShouldExit())
            return;

        const int count = juce::jmin (dataBytesPerPacket, total - position);
        if (sendToDevice == nullptr || ! sendToDevice (makeDataPacket (data + position, count)))
        {
            logLine ("[FILE_SEND] Error: Midi Port dissapeared!");
            return;
        }

        position += count;
        packedSent += (juce::uint64) sevenBitPacking::packedSize (count);

        const auto percent = (int) (packedSent * 100 / juce::jmax<juce::uint64> (1, packedTotal));
        if (percent > lastPercent)
        {
            listeners.call ([percent] (Listener& l) { l.fileSendProgress (percent); });
            lastPercent = percent;
        }

        if (position < total)
            wait (2);
    }

    if (total == 0)
        return;

    logLine ("[FILE_SEND] Upload Complete! " + juce::String (packedSent) + " bytes");
    packedSent = 0;
    lastPercent = 0;
    sendToDevice (makeClosingMessage());
    sendToDevice = nullptr;
    sampleData.reset();
}
