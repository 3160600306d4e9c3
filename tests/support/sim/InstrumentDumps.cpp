/*
 * Turns an InstrumentContent into the SysEx messages that carry it, and fills such a content with
 * repeatable pseudo-random values. makeRealistic() draws the fields once; the report and dump
 * methods only read them, so they can be called in any order and repeated with the same result.
 * Each of them lays out a body of bytes, and makerMessage() puts the header and the end byte
 * around it. Long 8-bit sequence data goes through seven-bit packing and is cut into packets
 * first. fullSet() strings the single messages together in the order that fits the model.
 */
#include "InstrumentDumps.h"
#include "core/SevenBitPacking.h"

namespace korvane::test
{
namespace
{
// Keeps the low seven bits of each character, since a data byte inside SysEx must stay below 0x80;
// an e with an acute accent (0xE9) therefore arrives as 'i' (0x69). No length or terminator is
// written, so the name has to be the last thing in a body.
void addName (juce::Array<juce::uint8>& body, const juce::String& name)
{
    for (auto c : name)
        body.add ((juce::uint8) (c & 0x7f));
}

// The limit is exclusive. With 128 the bytes can go into a message as they are; with 256 they need
// all eight bits and have to be packed first.
juce::Array<juce::uint8> randomBytes (juce::Random& random, int count, int limit)
{
    juce::Array<juce::uint8> bytes;
    for (int i = 0; i < count; ++i)
        bytes.add ((juce::uint8) random.nextInt (limit));
    return bytes;
}
} // namespace

juce::MidiMessage makerMessage (int modelCode, int command, const juce::Array<juce::uint8>& body)
{
    // These six bytes put body[0] at byte 6 of the raw message, which is the counting the body
    // layouts below rely on. The body is copied unmasked, so the caller keeps its bytes below
    // 0x80.
    juce::Array<juce::uint8> bytes{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) modelCode, (juce::uint8) command };
    bytes.addArray (body);
    bytes.add (0xf7);
    return juce::MidiMessage (bytes.getRawDataPointer(), bytes.size());
}

juce::MidiMessage makerMessage (int modelCode, int command, std::initializer_list<int> body)
{
    juce::Array<juce::uint8> bytes;
    for (int b : body)
        bytes.add ((juce::uint8) b);
    return makerMessage (modelCode, command, bytes);
}

InstrumentContent InstrumentContent::makeRealistic (int modelCode, int seed)
{
    // The same model and seed give the same content on each run: seed 1 and model 24 start the
    // generator at 7943. The draws share this one generator, so adding or moving one changes the
    // values drawn after it.
    juce::Random random (seed * 7919 + modelCode);
    InstrumentContent c;
    c.modelCode = modelCode;
    c.channel = 1 + random.nextInt (16);
    c.firmwareMajor = 1 + random.nextInt (3);
    c.firmwareMinor = random.nextInt (30);
    c.flags = random.nextInt (256);

    const bool twin = c.isTwinSynth();
    c.bank = random.nextInt (8);
    c.program = random.nextInt (modelCode == 104 ? 8 : 16);
    c.patchName = "Patch " + juce::String (seed) + " Bright";

    const int numValues = twin ? 128 : (modelCode == 120 ? 81 : 71);
    c.patchValues = randomBytes (random, numValues, 128);

    if (twin)
    {
        // Set after the random fill, which could have put up to 127 here; this position now holds
        // 0 to 99, and the one below 2 to 5.
        c.patchValues.set (modelCode == 24 ? 97 : 95, (juce::uint8) random.nextInt (100)); // a linked sequence
        c.patchValues.set (103, (juce::uint8) (2 + random.nextInt (4))); // the patch version
        c.sequenceNumber = random.nextInt (64);
        c.sequenceName = "Seq " + juce::String (seed);
        c.sequenceSteps = randomBytes (random, 3073, 256);
        c.sequenceSettings = randomBytes (random, 532, 256);
        c.fxPresetNumber = random.nextInt (32);
        c.fxPresetName = "Hall " + juce::String (seed);
        c.fxValues = randomBytes (random, 22, 128);
        c.omniOff = random.nextBool();
        c.useAlternateChannel = random.nextBool();
        // Only 1 and 16 are possible because the settings messages carry this choice as a single 0
        // or 1.
        c.alternateChannel = random.nextBool() ? 16 : 1;
        c.setting70 = random.nextInt (4);
    }
    else if (modelCode == 120)
    {
        // The Trumil holds four banks of sixteen sequences.
        c.sequenceBank = random.nextInt (4);
        c.sequenceSlot = random.nextInt (16);
        c.sequenceName = "Groove " + juce::String (seed);
        c.liveSteps = randomBytes (random, 271, 256);
        c.sequenceData = randomBytes (random, 1540, 256);
        c.useAlternateChannel = random.nextBool();
        c.alternateChannel = random.nextBool() ? 16 : 1;
        c.setting42 = random.nextInt (3);
    }
    else
    {
        // The remaining models get no sequence or effect content; those fields keep their
        // defaults, and fullSet() does not send them.
        c.setting42 = random.nextInt (3);
    }

    return c;
}

juce::MidiMessage InstrumentContent::patchDump() const
{
    // The values start at byte 8 of the message, after bank and program, so patchValues[95] is
    // byte 103.
    juce::Array<juce::uint8> body{ (juce::uint8) bank, (juce::uint8) program };
    body.addArray (patchValues);
    return makerMessage (modelCode, 2, body);
}

juce::MidiMessage InstrumentContent::patchReport() const
{
    // Outside the twin synthesizers, bank and program become one slot number: bank 2, program 3 is
    // 35 with sixteen programs to a bank and 19 with the eight of model 104. The highest, 7 * 16 +
    // 15 = 127, still fits a data byte. The name starts at byte 9 for twin synthesizers and at
    // byte 8 for the others.
    juce::Array<juce::uint8> body;

    if (isTwinSynth())
        body.addArray (juce::Array<juce::uint8>{ (juce::uint8) bank, (juce::uint8) program, 0 });
    else
        body.addArray (juce::Array<juce::uint8>{ (juce::uint8) (bank * (modelCode == 104 ? 8 : 16) + program), 0 });

    addName (body, patchName);
    return makerMessage (modelCode, 3, body);
}

juce::MidiMessage InstrumentContent::flagReport() const
{
    // The flags use all eight bits, so they travel as two halves, high one first: 0xB7 is sent as
    // 0x0B, 0x07.
    return makerMessage (modelCode, 4, { (flags >> 4) & 0x0f, flags & 0x0f });
}

juce::MidiMessage InstrumentContent::firmwareReport() const
{
    return makerMessage (modelCode, 9, { firmwareMajor, firmwareMinor });
}

juce::MidiMessage InstrumentContent::channelReport() const
{
    // Channels count from 1 in the content and from 0 in the message, so channel 16 is sent as 15.
    return makerMessage (modelCode, 10, { channel - 1 });
}

juce::MidiMessage InstrumentContent::globalSettings() const
{
    juce::Array<juce::uint8> body;
    // The zeros must be there before the set() calls: juce::Array::set() appends when the index
    // lies past the end, which would put the later flags at the wrong bytes. An index here is the
    // message byte minus 6.
    body.insertMultiple (0, 0, 21); // bytes 6 to 26
    body.set (0, (juce::uint8) (channel - 1));
    body.set (1, omniOff ? 1 : 0);
    body.set (24 - 6, useAlternateChannel ? 1 : 0);
    body.set (26 - 6, alternateChannel == 16 ? 1 : 0);
    return makerMessage (modelCode, 46, body);
}

juce::MidiMessage InstrumentContent::fxPresetReport() const
{
    // The one FX bank is bank 0; the preset's slot has its own byte.
    juce::Array<juce::uint8> body{ 0, (juce::uint8) fxPresetNumber, 0 };
    addName (body, fxPresetName);
    return makerMessage (modelCode, 49, body);
}

juce::MidiMessage InstrumentContent::fxPresetDump() const
{
    juce::Array<juce::uint8> body{ (juce::uint8) fxPresetNumber };
    body.addArray (fxValues);
    return makerMessage (modelCode, 50, body);
}

juce::MidiMessage InstrumentContent::sequenceReport() const
{
    // Sequence 37 of a twin synthesizer is sent as 2, 37; bank 2, slot 5 of a Trumil as the single
    // number 37.
    juce::Array<juce::uint8> body;

    if (isTwinSynth())
        body.addArray (juce::Array<juce::uint8>{ (juce::uint8) (sequenceNumber >> 4), (juce::uint8) sequenceNumber, 0 });
    else
        body.addArray (juce::Array<juce::uint8>{ (juce::uint8) (sequenceBank * 16 + sequenceSlot), 0 });

    addName (body, sequenceName);
    return makerMessage (modelCode, 17, body);
}

juce::Array<juce::MidiMessage> InstrumentContent::sequenceDump (int part, int packetBytes) const
{
    // Part 0 selects the steps or the sequence data; another part number selects the second block.
    const juce::Array<juce::uint8>& source = isTwinSynth() ? (part == 0 ? sequenceSteps : sequenceSettings)
                                                           : (part == 0 ? sequenceData : liveSteps);
    juce::Array<juce::uint8> packed;
    // The part is packed as a whole before it is cut, so a packet may end inside a packed group. A
    // receiver has to join the packets in order before unpacking; they carry no index of their
    // own.
    sevenBitPacking::pack (source.begin(), source.size(), packed);

    juce::Array<juce::MidiMessage> packets;
    // A step below 1 would keep the loop from advancing.
    const int step = juce::jmax (1, packetBytes);

    for (int start = 0; start < packed.size(); start += step)
    {
        juce::Array<juce::uint8> body{ (juce::uint8) part, (juce::uint8) (isTwinSynth() ? sequenceNumber : 0) };
        // The last packet takes what is left: 450 packed bytes at 200 to a packet give 200, 200
        // and 50.
        body.addArray (packed, start, juce::jmin (step, packed.size() - start));
        packets.add (makerMessage (modelCode, 16, body));
    }

    return packets;
}

juce::Array<juce::MidiMessage> InstrumentContent::settingsReplies() const
{
    if (isTwinSynth())
    {
        juce::Array<juce::MidiMessage> replies;
        // Model 24 sends this extra reply first, because the global settings must stay last to
        // complete the exchange.
        if (modelCode == 24)
            replies.add (makerMessage (modelCode, 70, { setting70 }));
        replies.add (globalSettings());
        return replies;
    }

    if (modelCode == 120)
        return { makerMessage (modelCode, 39, { useAlternateChannel ? 1 : 0 }),
                 makerMessage (modelCode, 40, { alternateChannel == 16 ? 1 : 0 }),
                 makerMessage (modelCode, 42, { setting42 }),
                 makerMessage (modelCode, 26, { 0, 0 }) };

    return { makerMessage (modelCode, 42, { setting42 }), makerMessage (modelCode, 34, { 0 }) };
}

juce::Array<juce::MidiMessage> InstrumentContent::fullSet() const
{
    juce::Array<juce::MidiMessage> set{ channelReport(), firmwareReport(), patchDump(), patchReport(), flagReport() };

    if (isTwinSynth())
    {
        set.addArray (settingsReplies());
        set.add (fxPresetReport());
        set.add (fxPresetDump());
        set.add (sequenceReport());
        set.addArray (sequenceDump (0));
        set.addArray (sequenceDump (1));
    }
    else if (modelCode == 120)
    {
        // Here the settings follow the sequence, while twin synthesizers send them before it. The
        // live steps go in smaller packets than the sequence data.
        set.add (sequenceReport());
        set.addArray (sequenceDump (0));
        set.addArray (sequenceDump (1, 104));
        set.addArray (settingsReplies());
    }
    else
    {
        set.addArray (settingsReplies());
    }

    return set;
}
} // namespace korvane::test
