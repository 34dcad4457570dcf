#!/usr/bin/env python3
"""Synthesises every sound in content/sounds. Each is seeded by its name, so a run changes only what was edited.

A signal is a list of samples. Times are seconds and frequencies hertz. A curve is a function of time.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 32000
PEAK = 0.85
FOLDER = Path(__file__).resolve().parent.parent / "content" / "sounds"

# Modes of vibration: frequency, seconds to fall to a third, strength.
BOW_LIMB = [(310, 0.007, 0.7), (590, 0.006, 1), (1040, 0.004, 0.8), (1720, 0.003, 0.5), (2850, 0.002, 0.25)]
BEAM = [(82, 0.07, 1), (147, 0.055, 0.9), (238, 0.04, 0.8), (395, 0.028, 0.7), (640, 0.016, 0.5), (1090, 0.009, 0.3)]
PAWL = [(520, 0.012, 0.6), (930, 0.009, 1), (1560, 0.007, 0.8), (2480, 0.005, 0.6), (3900, 0.003, 0.3)]
SHIELD = [(185, 0.03, 1), (330, 0.022, 0.9), (560, 0.016, 0.9), (910, 0.01, 0.7), (1480, 0.006, 0.6),
          (2600, 0.003, 0.4)]
PEBBLE = [(900, 0.005, 0.8), (1450, 0.004, 1), (2300, 0.003, 0.7), (3700, 0.002, 0.4)]
MAIL = [(4300, 0.008, 1), (5900, 0.006, 0.8), (7700, 0.004, 0.5)]
# A free bar's overtones go as the squares of the odd numbers. A blade is not round, so they come in beating pairs.
BLADE = [(31 * odd**2 * split, 1.1 / odd, 1 / (1 + abs(odd - 9) / 3))
         for odd in range(5, 19, 2) for split in (1, 1.011)]

# The first four formants of a man's shout.
VOWELS = {
    "ah": (800, 1250, 2600, 3400),
    "eh": (620, 1750, 2550, 3450),
    "ee": (380, 2050, 2750, 3500),
    "oh": (540, 880, 2500, 3300),
    "er": (500, 1200, 1750, 3200),
}


def times(seconds):
    return [index / RATE for index in range(round(seconds * RATE))]


def curve(*points):
    """Eases from one (time, value) to the next."""

    def at(time):
        for (start, first), (end, second) in zip(points, points[1:]):
            if time < end:
                share = max(0, time - start) / (end - start)
                return first + (second - first) * share * share * (3 - 2 * share)
        return points[-1][1]

    return at


def steady(value):
    return lambda time: value


def decay(seconds, attack=0.001):
    return lambda time: min(1, time / attack) * math.exp(-time / seconds)


def vary(value, share):
    return value * random.uniform(1 - share, 1 + share)


def noise(seconds):
    return [random.uniform(-1, 1) for _ in times(seconds)]


def shape(signal, envelope):
    return [sample * envelope(index / RATE) for index, sample in enumerate(signal)]


def level(signal, peak):
    gain = peak / max(map(abs, signal))
    return [sample * gain for sample in signal]


def mix(seconds, *layers):
    """Each layer is a start time, a peak level and a signal."""
    total = [0.0] * round(seconds * RATE)
    for start, peak, signal in layers:
        for index, sample in zip(range(round(start * RATE), len(total)), level(signal, peak)):
            total[index] += sample
    return total


def two_pole(signal, frequency, sharpness):
    """Yields the low and the band output of a state-variable filter, which stays stable while it is swept."""
    first = second = 0
    for index, sample in enumerate(signal):
        gain = math.tan(math.pi * frequency(index / RATE) / RATE)
        band = (first + gain * (sample - second)) / (1 + gain * (gain + 1 / sharpness))
        low = second + gain * band
        first, second = 2 * band - first, 2 * low - second
        yield low, band


def low_pass(signal, frequency, sharpness=0.7):
    return [low for low, _ in two_pole(signal, frequency, sharpness)]


def band_pass(signal, frequency, sharpness):
    return [band for _, band in two_pole(signal, frequency, sharpness)]


def saturate(signal, drive):
    """Adds the overtones by which a small speaker suggests a deep sound."""
    return [math.tanh(drive * sample) for sample in level(signal, 1)]


def resonate(force, modes, tuning=1):
    """What a body with these modes radiates. No two calls give quite the same body."""
    total = [0.0] * len(force)
    for frequency, seconds, strength in modes:
        step = 2 * math.pi * vary(frequency * tuning, 0.004 if seconds > 0.06 else 0.05) / RATE
        turn = math.exp(-1 / (seconds * RATE)) * complex(math.cos(step), math.sin(step))
        state = 0
        for index, push in enumerate(force):
            state = state * turn + push
            total[index] += strength * state.imag
    return total


def strike(modes, contact=0.0003, tuning=1):
    """One blow. The longer the contact, the duller."""
    force = [math.sin(math.pi * time / contact) for time in times(contact)]
    ringing = 7 * max(seconds for _, seconds, _ in modes)
    return resonate(force + [0.0] * round(ringing * RATE), modes, tuning)


def puff(frequency, sharpness, seconds, attack=0.001):
    return shape(band_pass(noise(7 * seconds), steady(frequency), sharpness), decay(seconds, attack))


def thump(high, low, seconds):
    """Something soft and heavy, whose pitch drops as it gives way."""
    bend = seconds / 2
    turns = [low * time + (high - low) * bend * (1 - math.exp(-time / bend)) for time in times(7 * seconds)]
    return shape([math.sin(2 * math.pi * turn) for turn in turns], decay(seconds, 0.002))


def slips(seconds, rate, unevenness):
    """The jerks of two surfaces that stick and slip."""
    force = [0.0] * round(seconds * RATE)
    time = 0
    while time < seconds:
        force[int(time * RATE)] = random.uniform(0.45, 1)
        time += vary(1 / rate(time), unevenness)
    return force


def scatter(seconds, count, modes):
    """Small things that fall, ever fewer and fainter."""
    shares = [random.random() ** 1.7 for _ in range(count)]
    return mix(seconds, *[
        (0.85 * seconds * share, vary(0.6, 0.7) * (1.05 - share) ** 2, strike(modes, 0.0002, vary(1, 0.4)))
        for share in shares])


def pluck(seconds, pitch, loss):
    """A string pulled into a corner and let go: a wave that runs round a loop and dulls on each lap."""
    length = round(RATE / pitch)
    corner = length // 7
    string = [min(at / corner, (length - at) / (length - corner)) + random.uniform(-0.06, 0.06) for at in range(length)]
    while len(string) <= seconds * RATE:
        string.append((1 - loss) * (string[-length] + 2 * string[1 - length] + string[2 - length]) / 4)
    return [after - before for before, after in zip(string, string[1:])]


def whoosh(seconds, high, low, loudest):
    """Air round a shaft that flies off, with the flutter of its feathers."""
    pitch = curve((0, 0.8 * high), (loudest, high), (seconds, low))
    flutter = vary(48, 0.2)
    rush = band_pass(noise(seconds), pitch, 2.2)
    whistle = band_pass(noise(seconds), lambda time: 1.5 * pitch(time), 16)
    air = low_pass(mix(seconds, (0, 1, rush), (0, 0.45, whistle)), lambda time: 2.5 * pitch(time))
    swell = curve((0, 0), (loudest, 1), (0.55 * seconds, 0.3), (seconds, 0))
    return shape(air, lambda time: swell(time) * (1 + 0.25 * math.sin(2 * math.pi * flutter * time)))


def throat(seconds, pitch, growl):
    """Strained vocal folds: no two pulses are alike, and in a growl every other one is weak."""
    pulses = []
    odd = False
    while len(pulses) < seconds * RATE:
        time = len(pulses) / RATE
        length = round(RATE / vary(pitch(time) * (1 + 0.015 * math.sin(41 * time)), 0.01 + 0.04 * growl(time)))
        strength = vary(1, 0.15) * (1 - growl(time) * odd)
        opening = [at / (0.55 * length) for at in range(length)]
        pulses += [strength * (2 * x - 3 * x * x + random.uniform(-0.3, 0.3) * x) if x < 1 else 0 for x in opening]
        odd = not odd
    return pulses


def mouth(source, *vowels):
    """Glides through (time, vowel) pairs."""
    size = vary(1, 0.05)
    for formant, sharpness in enumerate((6, 9, 13, 14)):
        glide = curve(*[(time, size * VOWELS[vowel][formant]) for time, vowel in vowels])
        source = low_pass(source, glide, sharpness)
    return [after - 0.9 * before for before, after in zip([0] + source, source)]


def courtyard(signal, wetness, seconds):
    """Dull echoes off stone walls, smeared so that none is heard by itself."""
    dull = low_pass(signal, steady(2800))
    echoes = [0.0] * len(signal)
    for delay in (0.0231, 0.0297, 0.0371, 0.0411, 0.0533, 0.0677):
        lag, feedback = round(delay * RATE), 0.001 ** (delay / seconds)
        loop = [0.0] * len(signal)
        for index in range(lag, len(signal)):
            loop[index] = feedback * (dull[index - lag] + loop[index - lag])
            echoes[index] += loop[index]
    for delay in (0.0089, 0.005, 0.0017):
        echoes = smear(echoes, round(delay * RATE))
    return [dry + wetness * wet for dry, wet in zip(signal, echoes)]


def smear(signal, lag):
    padded, out = [0.0] * lag + signal, [0.0] * lag
    for index, sample in enumerate(signal):
        out.append(padded[index] + 0.65 * (out[index] - sample))
    return out[lag:]


def bow_draw(_):
    rate = curve((0, 24), (vary(0.22, 0.2), vary(62, 0.15)), (0.45, vary(115, 0.15)), (0.7, 45))
    strain = curve((0, 0.2), (0.15, 0.7), (0.48, 1), (0.68, 0))
    creak = resonate(shape(slips(0.72, rate, 0.14), strain), BOW_LIMB, vary(1, 0.1))
    slide = band_pass(noise(0.6), curve((0, 1900), (0.6, 3300)), 2.5)
    slide = shape(slide, curve((0, 0), (0.15, 1), (0.6, 0)))
    nock = strike(PAWL, tuning=1.5)
    return courtyard(mix(0.75, (0.003, 0.45, nock), (0.03, 1, creak), (0.03, 0.13, slide)), 0.06, 0.3)


def bow_release(take):
    string = low_pass(pluck(0.5, (118, 131, 109)[take], 0.085), curve((0, 5000), (0.16, 900)))
    shot = mix(0.5,
               (0.002, 0.5, puff(2600, 1, 0.004)),
               (0.002, 1, string),
               (0.006, 0.6, strike(SHIELD, 0.0006, vary(1.1, 0.1))),
               (0.004, 0.55, thump(210, 95, 0.03)),
               (0.01, 0.4, whoosh(0.34, vary(3000, 0.1), 1100, 0.045)))
    return courtyard(saturate(shot, 1.8), 0.08, 0.4)


def volley(take):
    return courtyard(whoosh(0.45, (2300, 2900, 1900)[take], 750, vary(0.09, 0.2)), 0.08, 0.3)


def catapult(_):
    tuning, gap = vary(1, 0.08), vary(0.062, 0.1)
    teeth = [(0.09 + gap * tooth * (1 + 0.04 * tooth), vary(0.62 - 0.06 * tooth, 0.15),
              strike(PAWL, tuning=tuning * (1 + 0.02 * tooth))) for tooth in range(6)]
    rope = shape(slips(0.55, curve((0, 35), (0.5, 80)), 0.2), curve((0, 0), (0.2, 1), (0.5, 0)))
    frame = mix(0.6, (0, 1, strike(BEAM, 0.0007, tuning)), (0, 0.5, thump(130, 58, 0.06)),
                (0, 0.3, puff(1300, 1, 0.01)))
    machine = mix(0.8, (0.002, 1, saturate(frame, 2)), (0.05, 0.22, resonate(rope, BOW_LIMB, 0.65)), *teeth)
    return courtyard(machine, 0.1, 0.5)


def burst(_):
    earth = shape(low_pass(noise(1.3), curve((0, 2400), (0.12, 650), (0.7, 170))), decay(0.2, 0.003))
    cracks = [(vary(0.018, 0.4) * crack, 0.7 / (1 + crack), puff(vary(1700, 0.4), 0.9, 0.014)) for crack in range(4)]
    impact = mix(1.3, (0, 0.8, thump(vary(140, 0.1), 46, 0.13)), (0, 1, earth), *cracks)
    return courtyard(mix(1.3, (0.002, 1, saturate(impact, 2.6)), (0.07, 0.34, scatter(1.1, 90, PEBBLE))), 0.12, 0.9)


def hit(take):
    wobble = vary(42, 0.2)
    shaft = resonate(shape(slips(0.28, steady(wobble), 0.02), decay(0.07)), BOW_LIMB, vary(1.1, 0.15))
    blow = mix(0.34,
               (0.002, 0.8, puff(vary(2400, 0.2), 1.1, 0.007)),
               (0.003, 1, strike(SHIELD, 0.0004, (1, 1.17, 0.88, 1.3)[take])),
               (0.004, 0.7, thump(vary(230, 0.1), 90, 0.03)),
               (0.006, 0.35, puff(750, 1, 0.025)),
               (0.02, 0.25, shaft))
    return courtyard(saturate(blow, 2.2), 0.06, 0.3)


def footstep(_):
    toe = vary(0.05, 0.2)
    grit = shape([sample**5 for sample in noise(0.17)], curve((0, 0), (0.008, 1), (0.035, 0.4), (toe, 0.7), (0.16, 0)))
    return mix(0.19,
               (0.002, 0.8, thump(vary(150, 0.15), 75, 0.018)),
               (0.002, 0.7, puff(vary(380, 0.2), 1.2, 0.016, 0.004)),
               (toe, 0.35, puff(vary(560, 0.2), 1.2, 0.014, 0.005)),
               (0.003, 0.3, band_pass(grit, steady(vary(1700, 0.2)), 1)),
               (0.025, 0.08, scatter(0.15, 7, MAIL)))


def war_cry(take):
    top, seconds, onset, held = ((225, 0.62, "er", "ah"), (262, 0.5, "ee", "ah"), (192, 0.68, "oh", "eh"))[take]
    pitch = curve((0, 0.62 * top), (0.13, top), (0.6 * seconds, 0.95 * top), (seconds, 0.6 * top))
    growl = curve((0, 0.6), (0.14, 0.25), (0.6 * seconds, 0.35), (seconds, 0.8))
    voiced = shape(throat(seconds, pitch, growl), curve((0.02, 0), (0.11, 1), (0.65 * seconds, 0.85), (seconds, 0)))
    breath = shape(noise(seconds), curve((0, 0), (0.04, 1), (0.12, 0.4), (0.8 * seconds, 0.6), (seconds, 0)))
    source = mix(seconds, (0, 1, voiced), (0, 0.16, breath))
    shout = mouth(source, (0.03, onset), (0.17, held), (0.7 * seconds, "ah"), (seconds, "er"))
    return courtyard(mix(0.95, (0, 1, saturate(shout, 2))), 0.14, 0.7)


def sword(take):
    gate = mix(0.5, (0, 1, strike(BEAM, 0.0006, vary(1.25, 0.1))), (0, 0.7, strike(SHIELD)),
               (0, 0.6, puff(2100, 0.8, 0.01)))
    blow = mix(0.75,
               (0.002, 1, saturate(gate, 1.8)),
               (0.002, 1.3, strike(BLADE, 0.00012, (1, 1.13, 0.9)[take])),
               (0.015, 0.2, scatter(0.2, 12, PAWL)))
    return courtyard(saturate(blow, 1.6), 0.1, 0.6)


def finish(signal):
    """Takes out what is too low to hear, and starts and ends at exactly zero."""
    seconds = (len(signal) - 1) / RATE
    audible = [sample - rumble for sample, rumble in zip(signal, low_pass(signal, steady(20), 0.5))]
    return level(shape(audible, curve((0, 0), (0.002, 1), (0.8 * seconds, 1), (seconds, 0))), PEAK)


def write(name, signal):
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, len(signal), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * 32767) for sample in signal)))


def main():
    takes = {bow_draw: 2, bow_release: 3, volley: 3, catapult: 2, burst: 2, hit: 4, footstep: 4, war_cry: 3, sword: 3}
    FOLDER.mkdir(exist_ok=True)
    for sound, count in takes.items():
        for take in range(count):
            name = f"{sound.__name__}_{take + 1}"
            random.seed(name)
            write(name, finish(sound(take)))


if __name__ == "__main__":
    main()
