#include "TrumilSequenceSender.h"
#include "Trumil.h"
#include "../SevenBitPacking.h"

#include <cstdio>

namespace
{
void logLine (const juce::String& text)
{
    std::fprintf (stderr, "%s\n", text.toRawUTF8());
    std::fflush (stderr);
}

constexpr juce::uint8 packetHeader[] = { 0xf0, 0x00, 0x21, 0x07, 0x78, 0x10, 0x02 };
constexpr int numPackets = (TrumilSequenceSender::sequenceBytes + TrumilSequenceSender::dataBytesPerPacket - 1)
    / TrumilSequenceSender::dataBytesPerPacket;
} // namespace

bool Trumil::sendSequenceData (const juce::Array<juce::uint8>& data, int slot, int mode)
{
    return sequenceSender.start (data, slot, mode, DeviceSendPath (device.get()));
}

//==============================================================================
TrumilSequenceSender::TrumilSequenceSender() : juce::Thread ("TrumilSeqDataTxThread") {}

TrumilSequenceSender::~TrumilSequenceSender()
{
    stop();
}

void TrumilSequenceSender::stop()
{
    signalThreadShouldExit();
    notify(); // ends the pause at once
    waitForThreadToExit (-1); // bounded: at most one packet is being written
}

bool TrumilSequenceSender::start (const juce::Array<juce::uint8>& data, int slot, int mode, DeviceSendPath path)
{
    // The buffer is read by the thread without a lock, so it must not change under an upload.
    if (! uploading.load() && isThreadRunning())
        waitForThreadToExit (100); // the last upload is only returning from its thread

    if (uploading.load() || isThreadRunning())
    {
        logLine ("[SEQ_DATA] Upload already in progress; request refused.");
        return false;
    }
    // Any other mode would send whatever the buffer holds (an emptied buffer is 1806 zeros) and
    // wipe the sequence at that location.
    if (mode != 2)
    {
        logLine ("[SEQ_DATA] Unknown upload mode " + juce::String (mode) + "; request refused.");
        return false;
    }

    sequenceUploadBuffer = data;
    sequenceUploadSlot = (juce::uint8) (slot & 0xff);
    sendPath = path;
    uploading = true;
    startThread (juce::Thread::Priority::normal);
    return true;
}

juce::MidiMessage TrumilSequenceSender::makePacket (const juce::uint8* block, int blockSize, int packetIndex, juce::uint8 slot)
{
    const int start = packetIndex * dataBytesPerPacket;
    const int count = juce::jlimit (0, dataBytesPerPacket, sequenceBytes - start);

    juce::uint8 source[dataBytesPerPacket] = {};
    for (int i = 0; i < count; ++i)
        source[i] = (block != nullptr && start + i < blockSize) ? block[start + i] : 0;

    juce::uint8 packet[sizeof (packetHeader) + 1 + sevenBitPacking::packedSize (dataBytesPerPacket) + 1];
    std::copy (std::begin (packetHeader), std::end (packetHeader), packet);
    packet[sizeof (packetHeader)] = slot;
    const int packed = sevenBitPacking::pack (source, count, packet + sizeof (packetHeader) + 1,
                                              sevenBitPacking::packedSize (dataBytesPerPacket));
    const int size = (int) sizeof (packetHeader) + 1 + packed;
    packet[size] = 0xf7;
    return juce::MidiMessage (packet, size + 1);
}

void TrumilSequenceSender::run()
{
    logLine ("[SEQ_DATA] Starting upload...");

    for (int packetIndex = 0; packetIndex < numPackets; ++packetIndex)
    {
        if (threadShouldExit())
        {
            uploading = false;
            return;
        }

        const int position = juce::jmin (sequenceBytes, (packetIndex + 1) * dataBytesPerPacket);
        logLine ("Encoded " + juce::String (position) + " bytes");

        if (! sendPath.send (makePacket (sequenceUploadBuffer.begin(), sequenceUploadBuffer.size(), packetIndex, sequenceUploadSlot)))
            break; // the device is gone: nothing more to send it

        if (position < sequenceBytes)
            wait (pauseMs);
    }

    logLine ("[SEQ_DATA] Done sending.");
    sequenceUploadBuffer.clearQuick();
    sequenceUploadBuffer.minimiseStorageOverheads();
    sequenceUploadSlot = 0;
    sendPath = {};
    uploading = false;
}
