"""Writes notes as a MIDI file and has FluidSynth play them."""

import random
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
DRUM_CHANNEL = 9

# General MIDI programs and drum keys.
CELESTA, GLOCKENSPIEL, MARIMBA, GUITAR, BASS, PIZZICATO, HARP, TIMPANI, STRINGS = 8, 9, 12, 24, 32, 45, 46, 47, 48
TRUMPET, TUBA, HORN, BASSOON, CLARINET, FLUTE = 56, 58, 60, 70, 71, 73
DRUMS = None
KICK, SNARE, LOW_TOM, CYMBAL, TAMBOURINE, HIGH_BONGO, SHAKER, TRIANGLE = 36, 38, 43, 49, 54, 60, 70, 81


def pitch(name):
    """The key of a note such as "F#5" or "Bb3"."""
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def triad(name):
    """The keys of a chord such as "G" or "Em", with the root between E3 and D#4."""
    root = (pitch(name.rstrip("m") + "3") - 52) % 12 + 52
    return root, root + (3 if name.endswith("m") else 4), root + 7


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


class Score:
    """Times and lengths are in beats."""

    def __init__(self, tempo):
        self.tempo = tempo
        self._events = []
        self._channels = {DRUMS: DRUM_CHANNEL}
        self._touch = random.Random(1)

    def seat(self, instrument, pan):
        """Puts a player on the stage, from -1 (left) to 1."""
        channel = min(set(range(16)) - set(self._channels.values()))
        self._channels[instrument] = channel
        for message in ((0xC0 | channel, instrument), (0xB0 | channel, 10, round(64 + pan * 63)),
                        (0xB0 | channel, 91, 70)):
            self._events.append((0, bytes(message)))

    def note(self, instrument, start, key, length, force):
        if instrument not in self._channels:
            self.seat(instrument, 0)
        channel = self._channels[instrument]
        force = min(127, force + self._touch.randint(-5, 5))
        self._events.append((round(start * TICKS), bytes((0x90 | channel, key, force))))
        self._events.append((round((start + length * 0.95) * TICKS), bytes((0x80 | channel, key, 0))))

    def play(self, instrument, start, tune, force, octave=0):
        """Plays a tune such as "G4:1 B4+D5:.5 r:2"; r is a rest, and | is for the eye."""
        for word in tune.replace("|", " ").split():
            names, length = word.split(":")
            for name in names.split("+") if names != "r" else ():
                self.note(instrument, start, pitch(name) + 12 * octave, float(length), force)
            start += float(length)

    def frames(self, beats):
        return round(beats * 60 / self.tempo * RATE)

    def render(self):
        """Stereo samples, with room for the last notes to ring out."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self._midi())
            subprocess.run(["fluidsynth", "-niq", "-C0", "-g", "0.5", "-r", str(RATE), "-T", "raw", "-O", "float",
                            "-o", "synth.reverb.room-size=0.62", "-o", "synth.reverb.level=0.7",
                            "-F", raw, SOUND_FONT, midi], check=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)

    def _midi(self):
        track = b"\x00\xFF\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big")
        now = 0
        for tick, message in sorted(self._events, key=lambda event: event[0]):
            track += _variable_length(tick - now) + message
            now = tick
        track += _variable_length(6 * TICKS) + b"\xFF\x2F\x00"
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track
