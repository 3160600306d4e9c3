// Converting and packing a 5 MB WAV file for the drum machine, beside the time the packets take
// on a 31,250-baud MIDI link (ten bits a byte): the sender's own cost should be a negligible
// fraction of the transfer.
#include <benchmark/benchmark.h>
#include "core/FileSender.h"
#include "core/SevenBitPacking.h"
#include "SampleFiles.h"

namespace
{
void SampleConversionAndPacking (benchmark::State& state)
{
    const auto& file = fiveMegabyteSample();
    FileSender sender;
    sender.formatManager.registerBasicFormats();
    size_t packetBytes = 0;

    for (auto _ : state)
    {
        std::unique_ptr<juce::AudioFormatReader> reader (sender.formatManager.createReaderFor (file));
        if (reader == nullptr)
        {
            state.SkipWithError ("the 5 MB sample could not be read");
            break;
        }
        juce::MemoryBlock data;
        sender.prepareSampleData (*reader, data);

        packetBytes = FileSender::makeOpeningMessage ((juce::uint32) data.getSize(), 0).getRawDataSize();
        const auto* bytes = static_cast<const juce::uint8*> (data.getData());
        for (size_t pos = 0; pos < data.getSize(); pos += FileSender::dataBytesPerPacket)
        {
            const auto count = (int) juce::jmin<size_t> (FileSender::dataBytesPerPacket, data.getSize() - pos);
            const auto packet = FileSender::makeDataPacket (bytes + pos, count);
            packetBytes += (size_t) packet.getRawDataSize();
            benchmark::DoNotOptimize (packet.getRawData());
        }
        packetBytes += (size_t) FileSender::makeClosingMessage().getRawDataSize();
    }

    const double fileMB = (double) file.getSize() / (1024.0 * 1024.0);
    const double linkSeconds = (double) packetBytes * 10.0 / 31250.0;
    state.counters["file_MB"] = fileMB;
    state.counters["sec_per_MB"] = benchmark::Counter ((double) state.iterations() * fileMB,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["midi_link_sec"] = linkSeconds;
    state.counters["midi_link_sec_per_MB"] = linkSeconds / fileMB;
    // Sender's time per upload over the link's time for the same upload.
    state.counters["sender_over_link"] = benchmark::Counter ((double) state.iterations() * linkSeconds,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (SampleConversionAndPacking)->Unit (benchmark::kMillisecond)->UseRealTime();
} // namespace
