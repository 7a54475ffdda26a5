"""The sound effects and the forest. Each takes a seeded random generator, so a remake sounds the same."""

from functools import partial

import numpy as np

from synth import RATE, decay, glide, looped, mix, noise, panned, reverberated, struck, swell, times

WOOD = ((1, 1), (2.76, 0.35), (5.4, 0.1))
BELL = ((1, 1), (2, 0.3), (3.01, 0.16), (4.2, 0.07))
COIN = ((1, 1), (1.51, 0.5), (2.37, 0.35))


def _tick(random, centre):
    return noise(random, 0.02, centre, 1) * decay(0.02, attack=0.0005)


def button(random):
    pop = glide(0.11, 390, 700, 784, 784) * decay(0.11)
    return mix((0, pop), (0, 0.45 * struck(392, 0.09, WOOD)), (0, 0.1 * _tick(random, 3000)))


def tab(random):
    return mix((0, struck(294, 0.16, WOOD)), (0.055, 0.8 * struck(392, 0.2, WOOD)), (0, 0.12 * _tick(random, 1800)))


def card(centre, random):
    slide = noise(random, 0.15, centre, 1) * swell(0.15)
    return mix((0, 0.3 * slide), (0.1, 0.5 * _tick(random, centre / 2)), (0.1, 0.5 * struck(centre / 12, 0.08, WOOD)))


def chime(frequencies, interval, random):
    bells = [(index * interval, struck(frequency, 0.8, BELL)) for index, frequency in enumerate(frequencies)]
    glitter = [(random.uniform(0.1, 0.6), 0.1 * struck(random.choice((3136, 3951, 4699)), 0.2, BELL[:1]))
               for _ in range(9)]
    return reverberated(random, mix(*bells, *glitter), 0.6, 0.3)


def coins(random):
    return mix(*((index * 0.055, 0.85 ** index * struck(random.uniform(2300, 2900), 0.22, COIN)) for index in range(5)))


def _warbler(random):
    top = random.uniform(3300, 4300)
    return mix(*((index * 0.15, glide(0.09, top * 0.7, top, top * 0.85) * swell(0.09) * (0.6 + 0.1 * index))
                 for index in range(random.integers(2, 6))))


def _trill(random):
    top = random.uniform(4200, 5200)
    return mix(*((index * 0.055, glide(0.04, top - index * 45, top * 0.72) * swell(0.04) * np.sin((index + 1) / 5))
                 for index in range(14)))


def _whistler(random):
    base = random.uniform(1900, 2500)
    return mix(*((index * 0.24, glide(0.2, *(base * random.choice((1, 1.12, 1.33, 1.5), 3))) * swell(0.2))
                 for index in range(random.integers(3, 5))))


def forest(random):
    seconds = 40
    turn = 2 * np.pi * times(seconds) / seconds

    def breeze(phase):
        # Whole numbers of gusts, so that the loop closes.
        gusts = 0.6 + 0.25 * np.sin(3 * turn + phase) + 0.15 * np.sin(7 * turn + 2 * phase)
        return 0.05 * gusts * noise(random, seconds, 380, 1.3) + 0.02 * gusts ** 3 * noise(random, seconds, 3800, 1.2)

    birds = [(start + random.uniform(0, 1.2),
              panned(reverberated(random, sing(random), 0.9, 0.5), random.uniform(-0.9, 0.9)) * random.uniform(0.1, 0.3))
             for start, sing in zip(np.arange(0.5, seconds - 1, 2.1), (_warbler, _whistler, _warbler, _trill) * 5)]
    return looped(mix((0, np.column_stack((breeze(0), breeze(0.7)))), *birds), seconds * RATE)


EFFECTS = {
    "Sound_Button_02": button,
    "Sound_Tub_02": tab,
    "Sound_CoinCount_01": coins,
    "Sound_Reward_01": partial(chime, (784, 988, 1175, 1568, 1976), 0.075),
    "Sound_Card_Reward_02": partial(chime, (1175, 1568), 0.09),
    **{f"Sound_Card_0{index + 1}": partial(card, centre) for index, centre in enumerate((2400, 2900, 3400, 2000))},
}
