"""Makes the clips in content/sounds, levels them, and checks what was written."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import music
from synth import RATE

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"

# In dB below full scale. The loops sit under everything else.
MUSIC_LEVEL, AMBIENCE_LEVEL, JINGLE_LEVEL, EFFECT_LEVEL = -19, -28, -15, -18
CEILING = -1
RAW = ["-t", "f32", "-r", str(RATE)]


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def loudness(sound):
    """The level of the loudest fifth of a second, which is about how the ear judges a short sound."""
    window = RATE // 5
    energy = np.cumsum(np.pad((sound ** 2).mean(axis=1), window))
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def write(name, sound, level, is_loop=False):
    sound = sound.reshape(len(sound), -1)
    gain = min(level - loudness(sound), CEILING - 1 - decibels(abs(sound).max()))
    file, channels = OUTPUT / f"{name}.ogg", sound.shape[1]
    subprocess.run(["sox", "-R", *RAW, "-c", str(channels), "-", "-C", "4", "--comment", "", file],
                   input=(sound * 10 ** (gain / 20)).astype(np.float32).tobytes(), check=True)

    decoded = subprocess.run(["sox", file, *RAW, "-"], capture_output=True, check=True).stdout
    heard = np.frombuffer(decoded, np.float32).reshape(-1, channels).astype(float)
    peak = decibels(abs(heard).max())
    print(f"{name:28}{len(heard) / RATE:6.2f} s   loudness {loudness(heard):5.1f} dB   peak {peak:5.1f} dB")
    if peak > CEILING:
        sys.exit(f"{name} comes too close to clipping")
    usual_step = np.percentile(abs(np.diff(heard, axis=0)), 99)
    if is_loop and (len(heard) != len(sound) or abs(heard[0] - heard[-1]).max() > usual_step):
        sys.exit(f"{name} has a seam")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    write("Music_Main_Loop", music.main_theme(), MUSIC_LEVEL, is_loop=True)
    write("Sound_ForestAmbience_Loop", effects.forest(np.random.default_rng(1)), AMBIENCE_LEVEL, is_loop=True)
    for name, make in music.JINGLES.items():
        write(name, make(), JINGLE_LEVEL)
    for name, make in effects.EFFECTS.items():
        write(name, make(np.random.default_rng(1)), EFFECT_LEVEL)


if __name__ == "__main__":
    main()
