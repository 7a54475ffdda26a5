"""The main theme and the jingles, all in G so that they may sound over each other."""

from score import (BASS, BASSOON, CELESTA, CLARINET, CYMBAL, DRUMS, FLUTE, GLOCKENSPIEL, GUITAR, HARP, HIGH_BONGO, HORN,
                   KICK, LOW_TOM, MARIMBA, PIZZICATO, SHAKER, SNARE, STRINGS, TAMBOURINE, TIMPANI, TRIANGLE, TRUMPET,
                   TUBA, Score, triad)
from synth import looped, trimmed

BAR = 4
SECTION = 8 * BAR

OPENING = """D5:.5 G5:.5 G5:.75 A5:.25 B5:1 G5:1 | A5:.75 B5:.25 A5:.5 F#5:.5 D5:2 |
             E5:.5 G5:.5 G5:.75 A5:.25 B5:1 D6:1 | C6:.75 B5:.25 A5:.5 G5:.5 E5:2 |
             D5:.5 G5:.5 G5:.75 A5:.25 B5:1 G5:1 | A5:.5 B5:.5 A5:.5 F#5:.5 D5:1 F#5:1 |"""
QUESTION = OPENING + "E5:.5 G5:.5 C6:1 B5:1 G5:1 | A5:3 r:1", "G D Em C G D C D"
ANSWER = OPENING + "A5:.5 C6:.5 A5:.5 F#5:.5 D5:1 F#5:1 | G5:3 r:1", "G D Em C G D D G"
COUNTERPOINT = "B3:2 D4:2 | F#4:3 A4:1 | G4:2 B4:2 | G4:3 E4:1 | D4:2 G4:2 | F#4:2 A4:2 | A4:2 C5:2 | B4:3 r:1"
MARCH = """E4:1.5 E4:.5 B4:1.5 A4:.5 | G4:.75 A4:.25 G4:.5 E4:.5 C4:2 | D4:1.5 D4:.5 G4:1 B4:1 | A4:3 F#4:1 |
           E4:1.5 E4:.5 B4:1.5 D5:.5 | C5:.75 B4:.25 C5:.5 G4:.5 E4:2 | A4:1 C5:1 B4:.75 A4:.25 E4:1 |
           F#4:2 A4:2""", "Em C G D Em C Am D"
HEARTH = """E5:1.5 D5:.5 C5:1 G4:1 | B4:1.5 C5:.5 D5:2 | C5:1.5 B4:.5 A4:1 E5:1 | B4:3 G4:1 |
            A4:1 C5:1 F5:1.5 E5:.5 | E5:1 C5:1 G4:2 | A4:.5 B4:.5 C5:1 E5:1 G5:1 | F#5:3 r:1""", "C G Am Em F C Am D"


def _bars(start, chords):
    return ((start + index * BAR, *triad(chord)) for index, chord in enumerate(chords.split()))


def _bounce(score, start, chords):
    """Bass on the beat, plucked chords after it."""
    for time, root, third, fifth in _bars(start, chords):
        for beat, key, length in ((0, root, 1.4), (1.5, root, 0.5), (2, fifth, 1), (3, root, 0.9)):
            score.note(BASS, time + beat, key - 12 if key < 58 else key - 24, length, 88)
        for beat in (0.5, 1.5, 2.5, 3.5):
            for key in (third, fifth, root + 12):
                score.note(PIZZICATO, time + beat, key, 0.4, 60 if beat in (1.5, 3.5) else 50)


def _ripple(score, instrument, start, chords, force):
    for time, root, third, fifth in _bars(start, chords):
        for step, key in enumerate((root, fifth, root + 12, third + 12, fifth + 12, third + 12, root + 12, fifth)):
            score.note(instrument, time + step / 2, key, 0.9, force)


def _pad(score, start, chords, force):
    for time, *keys in _bars(start, chords):
        for key in keys:
            score.note(STRINGS, time, (key - 55) % 12 + 55, BAR, force)


def _drums(score, start, patterns):
    """A pattern is a bar of sixteenths; a digit is a stroke of that strength."""
    for bar in range(start, start + SECTION, BAR):
        for key, pattern in patterns.items():
            for step, sign in enumerate(pattern):
                if sign != ".":
                    score.note(DRUMS, bar + step / 4, key, 0.2, int(sign) * 12)


STROLL = {SHAKER: "4.3.4.324.3.4.32", KICK: "5.......4......."}
DANCE = STROLL | {TAMBOURINE: "....4.......4..3", HIGH_BONGO: "......4...4...43"}
ADVANCE = {SNARE: "4..34.3.4..34333", LOW_TOM: "6.....5.6.......", KICK: "6.......5......."}


def main_theme():
    """Ninety seconds: the tune, its answer, a march, a rest by the hearth, and the answer with everyone."""
    score = Score(tempo=105)
    for instrument, pan in ((FLUTE, -0.1), (PIZZICATO, 0.4), (HARP, -0.45), (GUITAR, -0.4), (HORN, 0.25),
                            (CLARINET, 0.15), (GLOCKENSPIEL, 0.35), (MARIMBA, -0.3)):
        score.seat(instrument, pan)
    question, answer, march, hearth, finale = range(0, 5 * SECTION, SECTION)

    for start, (tune, chords), drums in ((question, QUESTION, STROLL), (answer, ANSWER, DANCE), (finale, ANSWER, DANCE)):
        score.play(FLUTE, start, tune, 84)
        _bounce(score, start, chords)
        _ripple(score, GUITAR, start, chords, 52)
        _drums(score, start, drums)
    score.play(CLARINET, answer, COUNTERPOINT, 60)
    score.play(MARIMBA, answer, ANSWER[0], 62, octave=-1)

    score.play(HORN, march, MARCH[0], 88)
    _bounce(score, march, MARCH[1])
    _pad(score, march, MARCH[1], 54)
    _drums(score, march, ADVANCE)

    score.play(CLARINET, hearth, HEARTH[0], 76)
    _ripple(score, HARP, hearth, HEARTH[1], 68)
    _pad(score, hearth, HEARTH[1], 46)
    _drums(score, hearth, {TRIANGLE: "........3......."})
    for time, root, _, _ in _bars(hearth, HEARTH[1]):
        score.note(BASS, time, root - 12, BAR, 74)

    score.play(HORN, finale, COUNTERPOINT, 70)
    score.play(GLOCKENSPIEL, finale, ANSWER[0], 48)
    _pad(score, finale, ANSWER[1], 52)
    for start in (march, finale):
        score.play(TIMPANI, start - 1, "D3:.25 D3:.25 D3:.25 D3:.25", 66)
        score.note(DRUMS, start, CYMBAL, 2, 50)
    return looped(score.render(), score.frames(5 * SECTION))


def _jingle(tempo, *parts, cymbal=None):
    def make():
        score = Score(tempo)
        for instrument, tune, force in parts:
            score.play(instrument, 0, tune, force)
        if cymbal:
            score.note(DRUMS, cymbal, CYMBAL, 2, 70)
        return trimmed(score.render())
    return make


JINGLES = {
    "Jingle_Win_1": _jingle(
        140,
        (TRUMPET, "G4:.5 B4:.25 D5:.25 G5:1 E5:.5 G5:.5 F#5:.5 A5:.5 B5:3", 96),
        (HORN, "B3+D4:1 D4+G4:1 E4+G4:1 F#4+A4:1 G4+B4+D5:3", 88),
        (TUBA, "G2:2 C3:1 D3:1 G2:3", 80),
        (TIMPANI, "G2:2 C3:1 D3:.25 D3:.25 D3:.25 D3:.25 G2:3", 96),
        (GLOCKENSPIEL, "r:4 G5:.25 B5:.25 D6:.25 G6:2", 76), cymbal=4),
    "Jingle_Lose_1": _jingle(
        104,
        (CLARINET, "D5:.75 Bb4:.25 G4:1 Eb4:.5 G4:.5 F#4:1 G4:2", 90),
        (BASSOON, "G3:1 Bb2:1 C3:1 D3:1 G2:2", 84),
        (STRINGS, "Bb3+D4:2 C4+Eb4:1 A3+D4:1 Bb3+D4:2", 58),
        (TIMPANI, "r:4 G2:2", 74)),
    "Jingle_LevelUp_1": _jingle(
        150,
        (HARP, "G4:.25 B4:.25 D5:.25 G5:.25 B5:2", 100),
        (TRUMPET, "r:.5 D5:.25 D5:.25 G5:1.5", 84),
        (STRINGS, "r:1 G4+B4+D5:1.5", 76)),
    "Jingle_LevelUp_2": _jingle(
        150,
        (TRUMPET, "C5:.25 E5:.25 G5:.5 D5:.25 F#5:.25 A5:.5 B5:2", 90),
        (HORN, "E4+G4:1 F#4+A4:1 G4+D5:2", 80),
        (GLOCKENSPIEL, "r:2 D6:.25 G6:1.5", 74), cymbal=2),
    "Jingle_Major_1": _jingle(140, (CELESTA, "G5:.25 B5:.25 D6:.25 G6:1.5", 100), (PIZZICATO, "G3:.75 D4+B4:1", 80)),
    "Jingle_Minor_1": _jingle(120, (MARIMBA, "D5:.33 Bb4:.33 G4:1.5", 100), (BASSOON, "r:.66 G2:1", 76)),
    "win": _jingle(
        140,
        (HARP, "D4:.125 G4:.125 A4:.125 B4:.125 D5:.125 G5:.125 A5:.125 B5:.125 D6:2", 96),
        (GLOCKENSPIEL, "r:1 G6:.5 D6:.5 G6:1.5", 72),
        (STRINGS, "r:.75 G4+B4+D5:2", 78)),
}
