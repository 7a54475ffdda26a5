"""Building blocks of synthesised sound. A sound is an array of samples, with two columns if it is stereo."""

import numpy as np

RATE = 44100


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def decay(seconds, attack=0.002):
    """An envelope that strikes and has died away after `seconds`."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6 * t / seconds) * (1 - t / seconds) ** 0.5


def swell(seconds):
    return np.sin(np.pi * times(seconds) / seconds) ** 2


def glide(seconds, *frequencies):
    """A sine that passes through the frequencies at even intervals."""
    t = times(seconds)
    return np.sin(2 * np.pi * np.cumsum(np.interp(t, np.linspace(0, seconds, len(frequencies)), frequencies)) / RATE)


def struck(frequency, seconds, partials):
    """A struck body. `partials` are (ratio, strength); the higher ones fade sooner."""
    return mix(*((0, strength * glide(seconds / ratio ** 0.6, frequency * ratio) * decay(seconds / ratio ** 0.6))
                 for ratio, strength in partials))


def noise(random, seconds, centre, octaves):
    """A band of noise at unit strength. It is made in the frequency domain, so it loops without a seam."""
    count = len(times(seconds))
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = np.exp(-(np.log2(frequencies / centre) / octaves) ** 2)
    samples = np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * band, count)
    return samples / samples.std()


def mix(*parts):
    """Sums (start in seconds, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in parts]
    total = np.zeros((max(start + len(sound) for start, sound in placed), *placed[0][1].shape[1:]))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def panned(sound, pan):
    angle = (pan + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def reverberated(random, sound, seconds, amount):
    tail = noise(random, seconds, 2500, 2) * decay(seconds, attack=0.02)
    response = amount * tail / np.linalg.norm(tail)
    response[0] = 1
    count = len(sound) + len(response)
    return np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(response, count), count)


def looped(sound, frames):
    """A loop of that length, whose start carries on what rings past its end."""
    loop = sound[:frames].copy()
    loop[:len(sound) - frames] += sound[frames:]
    return loop


def trimmed(sound):
    """Without the inaudible end, which would keep the music down after a jingle."""
    level = np.abs(sound).max(axis=1)
    sound = sound[:np.flatnonzero(level > level.max() * 0.01)[-1]]
    return sound * np.minimum(np.arange(len(sound))[::-1] / (0.15 * RATE), 1)[:, None]
