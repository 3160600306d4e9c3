#!/usr/bin/env python3
"""Writes the factory content of the local libraries.

Outputs (all committed; re-run this script after changing it):
  resources/factory/factorySynthPatches.xml   Wexen Synth factory banks
  resources/factory/rhythmFactoryData.xml     Wexen Rhythm factory fills, kits and patterns
  source/library/TrumilFactoryData.cpp        Trumil factory patch table
  source/library/WexenSynth2FactoryData.cpp   WS2 factory patch table

The values are our own sound design: every patch starts from a reference voice and is moved
towards its category (bass, pad, lead, arp, ...) with a fixed seed, so the data is the same on
every run.
"""

import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

B64 = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"


def juce_base64(data):
    """The text juce::MemoryBlock::toBase64Encoding gives: byte count, '.', then 6-bit groups
    taken from the block read as one little-endian bit string."""
    value = int.from_bytes(bytes(data), "little")
    chars = (len(data) * 8 + 5) // 6
    return "%d.%s" % (len(data), "".join(B64[(value >> (6 * i)) & 63] for i in range(chars)))


def clamp(v, lo=0, hi=127):
    return max(lo, min(hi, int(round(v))))


def xml_escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def category(name):
    n = name.lower()
    for key, words in (("bass", ("bass", "sub", "boom", "womp", "grunt")),
                       ("pad", ("pad", "ambient", "atmos", "mist", "shimmer", "fantasy")),
                       ("lead", ("lead", "sync", "scream")),
                       ("arp", ("arp", "pluck", "bell", "zap")),
                       ("perc", ("kick", "hat", "snare", "clap", "drum", "perc", "gunshot")),
                       ("organ", ("organ",)),
                       ("chord", ("chord", "keys", "fifth"))):
        if any(w in n for w in words):
            return key
    return "other"


# ---------------------------------------------------------------------------------------------
# Wexen Synth: 32 Control Change values per patch, in the library's controller-table order.

SYNTH_CCS = [16, 18, 30, 20, 36, 37, 35, 34, 12, 19, 31, 13, 39, 38, 14, 15,
             17, 26, 29, 22, 25, 32, 27, 28, 23, 24, 40, 41, 5, 33, 86, 42]

SPACE_MISSION = [66, 0, 34, 127, 0, 127, 0, 127, 0, 73, 74, 43, 77, 69, 113, 71,
                 71, 0, 127, 15, 15, 0, 0, 127, 0, 127, 66, 0, 24, 0, None, 0]

SYNTH_BANKS = [
    ("Factory", ["Space Mission", "Corporation", "Rave Keys", "Big Lead", "Alarm", "Acid Stab",
                 "Spooky Organ", "Metallic", "Distorted Bass", "Tinkle", "LoFi Drum", "Wobble Bass",
                 "Pulsar", "Ambient", "Aliens", "Basic Sine"]),
    ("RU", ["Moggy Sweep", "NuSweep", "Nasty Bass", "Square Shimmer", "Doom Sweep", "Bell Lead",
            "CrackSweep", "PseudoSync", "PulseWidthTave", "Simmonz", "BassBoom", "Industry Bass",
            "Squelchy", "Synth Banjo", "Weaommm", "Life Cycles"]),
    ("Wexeny", ["Jazzy Chord", "Meow Bass", "Grumpy Cat", "Wibble", "McGood Time", "Fuzz Kitten",
                "Metal Creeps", "Dark Ambient", "Horror Atmos", "Wob", "LightCopter", "Rising Bleugh",
                "Sad Times", "PWM Bro", "He's Behind You", "Wah Wa Wa", "Corporation"]),
]

# Rows that read as envelope times (attack, decay, release) and as filter settings; the
# categories move them, everything else is varied gently around the reference voice.
SYNTH_SHAPE = {
    "bass":  {9: 20, 10: 40, 12: 10, 13: 50, 14: 20, 15: 30},
    "pad":   {9: 110, 10: 100, 12: 110, 13: 90, 14: 120, 15: 110},
    "lead":  {9: 80, 10: 85, 12: 20, 13: 70, 14: 60, 15: 50},
    "arp":   {9: 60, 10: 70, 12: 5, 13: 30, 14: 25, 15: 20},
    "perc":  {9: 40, 10: 30, 12: 0, 13: 15, 14: 0, 15: 10},
    "organ": {9: 90, 10: 60, 12: 0, 13: 0, 14: 127, 15: 20},
    "chord": {9: 75, 10: 70, 12: 15, 13: 60, 14: 90, 15: 60},
    "other": {9: 70, 10: 70, 12: 40, 13: 60, 14: 80, 15: 60},
}


def synth_patch_values(bank, index, name):
    if bank == 0 and index == 0:
        return SPACE_MISSION
    rng = random.Random("wexen-synth/%d/%d/%s" % (bank, index, name))
    shape = SYNTH_SHAPE[category(name)]
    values = []
    for row, ref in enumerate(SPACE_MISSION):
        if ref is None:
            values.append(None)
            continue
        target = shape.get(row, ref)
        values.append(clamp(0.6 * target + 0.4 * ref + rng.randint(-18, 18)))
    return values


def write_synth_patches():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "", "<localPatches>"]
    for b, (bank_name, names) in enumerate(SYNTH_BANKS):
        lines.append('  <bank_%d name="%s">' % (b, xml_escape(bank_name)))
        for e, name in enumerate(names):
            values = synth_patch_values(b, e, name)
            attrs = " ".join('cc:%d="%d"' % (cc, v) for cc, v in zip(SYNTH_CCS, values) if v is not None)
            lines.append('    <patch_%d name="%s" %s/>' % (e, xml_escape(name), attrs))
        lines.append("  </bank_%d>" % b)
    lines.append("</localPatches>")
    write_text("resources/factory/factorySynthPatches.xml", "\r\n".join(lines) + "\r\n")


# ---------------------------------------------------------------------------------------------
# Wexen Rhythm.

FILL_0 = [65, 10, 146, 72, 36, 144, 0, 0, 0, 0, 8, 0, 0, 0, 0, 8]
FUNCTION = [137, 43, 72, 9, 32, 32, 64, 64, 234, 67, 17, 40, 128, 0, 0, 2]
INDUSTRY_VOICE_0 = [117, 63, 63, 127, 0, 0, 0, 127, 127, 63, 0, 127, 127, 63, 0, 7, 38, 1, 0]
DEFAULT_VOICE = [127, 63, 63, 127, 0, 0, 0, 127, 127, 63, 0, 127, 127, 63, 0, 127, 127, 0, 0]

KITS = ["Industry", "Mousetrap", "Technologic", "Slowmo", "Double O", "Sonar", "Backline", "Concrete"]
PATTERNS = ["Function", "Big Cheese", "Automate", "Creeper", "Oddjob", "Periscope", "Stand-In", "Anvil",
            "Sledge", "Game Over", "Get Funky", "Street Sweeper", "Goldfinger", "Submerge", "Bell Rider",
            "Knuckle Dragger"]


def steps_to_bytes(rows):
    """rows: 8 strings of 16 characters, 'x' for a set step; step 0 is bit 7 of the row's first byte."""
    out = []
    for row in rows:
        for half in (row[:8], row[8:]):
            out.append(sum((1 << (7 - k)) for k, c in enumerate(half) if c == "x"))
    return out


# Eight voices: kick, snare, closed hat, open hat, clap, tom, rim, cymbal.
GROOVES = [
    None,  # Function is given as bytes
    ["x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "......x.......x.", "....x.......x..x", "..........x.....", "...x......x.....", "x..............."],
    ["x...x...x...x...", "....x.......x...", "xxxxxxxxxxxxxxxx", "..x...x...x...x.", "................", "...........x.x..", "................", "x..............."],
    ["x......x..x.....", "....x.......x...", "x...x...x...x...", "................", "....x.......x...", "......x......x..", "..x.....x.......", "................"],
    ["x..x..x...x..x..", "....x.......x.x.", "x.x.xx.xx.x.xx.x", "...........x....", "................", "..x.......x.....", ".x....x.....x...", "x..............."],
    ["x.........x.....", "........x.......", "..x...x...x...x.", "x...............", "................", "....x.......x...", "................", "x..............."],
    ["x...x...x...x...", "..x...x...x...x.", "x.x.x.x.x.x.x.x.", ".x...x...x...x..", "....x.......x...", "................", "..x.......x.....", "................"],
    ["x.x...x.x.x...x.", "....x.......x...", "x..x..x..x..x..x", "................", "....x..x....x...", "................", "................", "x.......x......."],
    ["x...x...x..xx...", "....x.......x...", "x.xxx.xxx.xxx.xx", "................", "................", "..............xx", "................", "x..............."],
    ["x.....x.x.......", "....x.......x...", "xxxx.xxx.xxx.xxx", "...x.......x....", "................", "................", "........x.......", "x..............."],
    ["x..x.x....x.x...", "....x..x.x..x...", "x.x.x.x.x.x.x.x.", "..............x.", "....x.......x...", ".........x......", ".x.....x........", "................"],
    ["x.......x.x.....", "....x.......x...", "..x...x...x...x.", "......x.......x.", "................", "................", "...x.x.....x.x..", "x..............."],
    ["x...x...x...x...", "................", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "....x.......x...", "................", ".x..x..x..x..x..", "................"],
    ["x....x....x.....", ".......x.......x", "x.x.x.x.x.x.x.x.", "................", "................", "...x......x.....", "................", "x..............."],
    ["x.x.......x.x...", "....x.......x...", "xxxxxxxxxxxxxxxx", "........x.......", "....x.......x...", "................", "x...x...x...x...", "x..............."],
    ["x..x..x.x..x..x.", "....x.......x...", "x.x.x.x.x.x.x.x.", "................", "....x.......x...", ".........xx.x...", "................", "x..............."],
]

FILLS = [
    None,  # fill_0 is given as bytes
    ["................", "............xxxx", "................", "................", "................", "........x.x.x.x.", "................", "................"],
    ["................", "........x.x.xxxx", "................", "................", "............x..x", "................", "................", "................"],
    ["x...............", "....x...x.x.x.xx", "................", "................", "................", "..........x.x.x.", "................", "...............x"],
    ["................", "xxxxxxxxxxxxxxxx", "................", "................", "................", "................", "................", "................"],
    ["x.......x.......", "....x...x.xxx.xx", "................", "..............x.", "................", "................", "................", "................"],
    ["................", "..x...x...x..xxx", "................", "................", "....x.......x...", "..............x.", "................", "................"],
    ["x..x..x..x..x..x", "................", "................", "................", "................", "xxxxxxxxxxxxxxxx", "................", "x..............."],
]


def kit_voice(kit, voice, name):
    if kit == 0 and voice == 0:
        return INDUSTRY_VOICE_0
    rng = random.Random("wexen-rhythm/kit/%d/%d/%s" % (kit, voice, name))
    values = [clamp(v + rng.randint(-20, 20)) for v in DEFAULT_VOICE]
    values[0] = clamp(90 + rng.randint(0, 37))      # level
    values[5] = voice                               # the voice's own sound source
    values[15] = clamp(rng.randint(0, 40))
    values[16] = clamp(rng.randint(20, 100))
    values[17] = rng.randint(0, 3)
    values[18] = 0
    return values


def anim_block(index):
    rng = random.Random("wexen-rhythm/anim/%d" % index)
    lanes = []
    for lane in range(4):
        base = rng.randint(30, 90)
        depth = rng.randint(10, 35)
        for s in range(16):
            if lane % 2 == 0:
                lanes.append(clamp(base + depth * (1 if s % 4 == 0 else -1 if s % 4 == 2 else 0)))
            else:
                lanes.append(clamp(base + depth * (s - 7.5) / 7.5))
    return lanes + [0, 0, 0, 0, 0, 1, 2, 3, 1, 1, 1, 1, 0, 0, 0, 0]


def write_rhythm_data():
    kit_cc = lambda i: [9 + i, 17 + i, 25 + i, 44 + i, 52 + i] + list(range(70, 84))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "", "<rhythmFactoryData>", "  <localRhythmFills>", "    <bank_0>"]
    for f in range(8):
        data = FILL_0 if f == 0 else steps_to_bytes(FILLS[f])
        lines.append("      <fill_%d %s/>" % (f, " ".join('%s="%d"' % (":%d" % s, v) for s, v in enumerate(data))))
    lines += ["    </bank_0>", "  </localRhythmFills>", "  <localRhythmKits>", '    <bank_0 name="Factory Bank 1">']
    for k, name in enumerate(KITS):
        lines.append('      <kit_%d name="%s">' % (k, xml_escape(name)))
        for i in range(8):
            values = kit_voice(k, i, name)
            lines.append("        <inst_%d %s/>" % (i, " ".join('cc:%d="%d"' % (cc, v) for cc, v in zip(kit_cc(i), values))))
        lines.append("      </kit_%d>" % k)
    lines += ["    </bank_0>", "  </localRhythmKits>", "  <localRhythmPatterns>", '    <bank_0 name="Factory Bank 1">']
    for p, name in enumerate(PATTERNS):
        data = FUNCTION if p == 0 else steps_to_bytes(GROOVES[p])
        steps = " ".join('%s="%d"' % (":%d" % s, v) for s, v in enumerate(data))
        lines.append('      <pattern_%d name="%s" %s>' % (p, xml_escape(name), steps))
        lines.append('        <anim data="%s"/>' % juce_base64(anim_block(p)))
        lines.append("      </pattern_%d>" % p)
    lines += ["    </bank_0>", "  </localRhythmPatterns>", "</rhythmFactoryData>"]
    write_text("resources/factory/rhythmFactoryData.xml", "\r\n".join(lines) + "\r\n")


# ---------------------------------------------------------------------------------------------
# Trumil and WS2 patch tables.

TRUMIL_INIT = bytes.fromhex(
    "3F 7F 00 00 00 00 00 00 00 00 00 00 00 0A 7F 0A 00 0A 7F 0A 40 40 3F 00 7F 00 00 7F 7F 00 32 14 14 7F 14 00 7F 7F 00 00 00 00 00 00 00 00 00 00 20 3F 7F 7F 7F 7F 7F 00 00 7F 7F 3F 7F 7F 3F 7F 7F 3F 7F 7F 3F 7F 7F 3F 7F 7F 3F 7F 7F 3F 7F 7F 3F")
TRUMIL_ADRIFT = bytes.fromhex(
    "3F 7F 00 0F 24 21 24 1C 3F 03 00 00 00 0A 7F 0A 52 26 7F 64 4B 40 3D 00 79 13 14 7F 7F 18 32 7E 14 75 4E 08 7F 7F 00 00 00 00 00 00 00 00 00 00 20 3F 7F 7F 7F 7F 7F 00 00 02 22 65 02 00 58 01 01 54 00 0C 22 00 20 46 7F 7F 3F 7F 7F 3F 7F 7F 3F")
TRUMIL_NAMES = [
    "Adrift", "Cinematic Pad", "Bit Growl", "S&H Lead", "FM Organ Tone", "Subdued Organ", "Harbour Mist", "Resolead",
    "LFO Lead", "S&H Res Arp", "Scanner Pad", "Nu School Chord", "Haunting Pad", "Screaming Lead", "Wah Lead KE", "Fifth VHS Pad",
    "Searchlight Vib", "Res Noise Arp", "Carboot Organ", "Lucid Arp", "Percussive Bass", "Shoegaze Keys", "Shinobi Lead", "Skiddaw Organ",
    "Pulsing Bass", "Lust Pad", "Generative Perc", "Lunar Keys", "Fifths", "Sliding Lead", "Sky Organ", "Solar Charge",
    "Circuit Bent", "DX Organ", "AT Dub Bass", "Boiling Pad", "Forest Pans", "Mariana Bass", "Stutter Brain", "Cosmic Bell",
    "Boe Donk Bass", "Paradise Birds", "Ulmara Fantasy", "DX Sunset Road", "Modwheel Delay", "Chopper Bass", "FM Boomerang", "Dorvesk Lead",
    "Kick VO", "Kick Drum", "Hi Hat", "Clap VO", "Snare VO", "Gunshot Siren", "Spacic Organ", "Prog Leader",
    "Pelrod Bass", "Pim Jam Bass ", "Bouncing Bass", "Thirty Three", "Organ Arp", "Big Old Pad", "Wooden Arp", "Night-time Keys",
    "Digital Coast", "Military Bass", "Mellow Roads", "FM Agression", "Simple Arp", "No Data Arp", "South West Bass", "Mellow Roads 2",
    "Lost At Sea Pad", "Morphing Brass", "Broken Speaker", "Algo Force Bass", "Headache Bass", "Emone Organ", "Elastic FM Bass", "Wind Perc",
    "Shipping 4cast", "Fifth Shimmer", "Arp's Revenge", "UK Womp", "FM Grunt", "Misnomer Arp", "Thin Keys", "Trickling Zaps",
    "Generative Drum", "Clifton Bass", "Noise Bell", "Wooden Bass", "FM Wobble", "Ebrec's Pad ", "Plucky", "Interstellar",
]

WS2_INIT = bytes.fromhex(
    "3F 00 00 24 24 00 00 00 00 00 00 00 00 00 00 7F 00 00 00 7F 00 3F 3F 3F 00 7F 00 00 7F 00 24 00 00 7F 00 00 3F 00 00 00 00 00 00 00 00 00 00 00 7F 3F 01 7F 3F 02 7F 3F 03 7F 3F 04 7F 3F 05 7F 3F 06 7F 3F 07 7F 3F")
WS2_APRON = bytes.fromhex(
    "38 09 1B 39 39 20 61 70 3A 3D 4B 55 48 00 00 7F 33 14 00 7F 43 3D 3F 3F 00 2A 1B 55 7F 00 24 7C 7F 58 7F 1C 00 00 00 00 00 00 00 00 00 00 00 00 0A 40 7F 7F 3F 02 05 00 7F 7F 3F 04 0A 48 05 21 7E 7F 7F 3F 07 0A 44")
WS2_NAMES = [
    "Apron Pad", "Cpt Crunch Bass", "All PPL Chord", "Brain Warp Lead", "Falspread Chord", "Emotinium Lead", "Luv Display Bass", "Tearout Arp",
    "Cosmic Ray", "Quenz's Bass", "145 Chord", "Loop Finding", "Cheap Cassette", "Tape String Lead", "Hype Arp", "4D Signal Arp",
    "FMvelope Bass", "Hefty Bass", "90s Mystics Pad", "Mirage Pad", "Flute Organ Lead", "Veskoln Lead", "Qel's Rave Arp", "Morrafin Arp",
    "Infiltrate Bass", "Leffaus Bass", "Lo-Fi Chords", "Proxima Pad", "Ochre Lead", "Sync Swim Lead", "Brick Arch Arp", "Thumper Arp",
    "Butterfly Bass", "Lucky Bell Bass", "Futuretro Chord", "Fractal Pad", "Flustered Lead", "Phonograph Lead", "Glass Arp", "Unfolding Arp",
    "Organ Bass", "Pointer Bass", "Resident Fun", "Venice Pad", "Softboi Lead", "Space Dust Lead", "Data Transit Arp", "Pancake Arp",
    "Grimer", "Digi Pluck", "T Refresh Pad", "9OH Chord", "Sodapop Lead", "Wayfairing Lead", "Plimo Arp", "Karussel Lead",
    "Basic Sub Bass", "Basic Perc Bass", "Basic Pad", "Basic Chord", "Basic Lead", "Basic Pluck", "Basic Arp", "Init Patch",
]


def designed_patch(init, reference, name, seed, envelope_bytes):
    """A patch between the initial voice and the reference voice, with its envelope bytes set
    for its category and the rest varied gently. Bytes equal in both voices stay fixed: they are
    structural (routing slots, fixed levels)."""
    rng = random.Random(seed)
    cat = category(name)
    attack, decay, release = {"bass": (0, 40, 20), "pad": (90, 100, 110), "lead": (10, 80, 50),
                              "arp": (0, 35, 30), "perc": (0, 20, 10), "organ": (5, 127, 25),
                              "chord": (15, 80, 60)}.get(cat, (30, 70, 60))
    out = []
    for i, (a, b) in enumerate(zip(init, reference)):
        if a == b:
            out.append(a)
        else:
            t = rng.random()
            out.append(clamp(a + (b - a) * t + rng.randint(-12, 12)))
    for idx, value in zip(envelope_bytes, (attack, decay, release)):
        if idx < len(out):
            out[idx] = clamp(value + rng.randint(-8, 8))
    return bytes(out)


def c_table(name, records, width):
    rows = []
    for r in records:
        assert len(r) == width and all(0 <= v <= 127 for v in r)
        rows.append("    { " + ", ".join("0x%02X" % v for v in r) + " },")
    return rows


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_table_source(path, header, prefix, names, records, width):
    lines = ["// Generated by tools/make_factory_data.py: edit that script, not this file.", "",
             '#include "%s"' % header, "", "namespace %s" % prefix, "{",
             "const juce::uint8 factoryPatchData[%d][%d] = {" % (len(records), width)]
    lines += c_table(prefix, records, width)
    lines += ["};", "", "const char* const factoryPatchNames[%d] = {" % len(names)]
    lines += ["    %s," % c_string(n) for n in names]
    lines += ["};", "} // namespace %s" % prefix, ""]
    write_text(path, "\n".join(lines))


def write_trumil():
    assert len(TRUMIL_INIT) == 81 and len(TRUMIL_ADRIFT) == 81 and len(TRUMIL_NAMES) == 96
    records = [TRUMIL_ADRIFT] + [designed_patch(TRUMIL_INIT, TRUMIL_ADRIFT, n, "trumil/%d/%s" % (i, n), (16, 17, 19))
                                 for i, n in enumerate(TRUMIL_NAMES) if i > 0]
    write_table_source("source/library/TrumilFactoryData.cpp", "library/TrumilFactoryData.h", "trumilFactory",
                       TRUMIL_NAMES, records, 81)


def write_ws2():
    assert len(WS2_INIT) == 71 and len(WS2_APRON) == 71 and len(WS2_NAMES) == 64
    records = [WS2_APRON] + [designed_patch(WS2_INIT, WS2_APRON, n, "ws2/%d/%s" % (i, n), (16, 17, 20))
                             for i, n in enumerate(WS2_NAMES) if 0 < i < 63] + [bytes(71)]
    write_table_source("source/library/WexenSynth2FactoryData.cpp", "library/WexenSynth2FactoryData.h", "ws2Factory",
                       WS2_NAMES, records, 71)


def write_text(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


if __name__ == "__main__":
    write_synth_patches()
    write_rhythm_data()
    write_trumil()
    write_ws2()
