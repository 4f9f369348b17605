"""The 74 sound effects: voices by simple formant synthesis, birds, water, tools, clicks."""

import math

import dsp
from common import rng
from dsp import SR, bandpass, concat, env, fade, highpass, lowpass, mix_into, n_of, noise, osc, scale, shape_env, silence
from manifest import SOUNDS

# Formants (F1, F2, F3) of the vowels the voices use.
VOWELS = {"a": (750, 1200, 2500), "o": (470, 820, 2500), "u": (320, 800, 2300), "uh": (620, 1200, 2550),
          "e": (530, 1850, 2500), "i": (290, 2300, 3000), "m": (260, 900, 2200), "n": (280, 1500, 2500),
          "y": (280, 2250, 3000), "w": (300, 650, 2200)}
PITCH = {"man": 115, "woman": 215, "child": 320, "baby": 420}


def voice(r, who, segs, breath=0.06):
    """Segments: (seconds, vowel or (vowel, vowel) glide, pitch factor start, end, level)."""
    base = PITCH[who]
    shift = {"man": 1.0, "woman": 1.17, "child": 1.32, "baby": 1.45}[who]
    out = []
    for dur, vow, p0, p1, lvl in segs:
        if vow is None:
            # An "h": breathy noise through the next vowel's formants.
            nz = noise(dur, r)
            out.extend(scale(bandpass(nz, 1400 * shift, 1.2), lvl))
            continue
        v0, v1 = (vow, vow) if isinstance(vow, str) else vow
        f0, f1 = VOWELS[v0], VOWELS[v1]
        vib = r.uniform(4.5, 6.0)

        def pitch(t, p0=p0, p1=p1, dur=dur):
            k = min(1.0, t / dur)
            return base * (p0 + (p1 - p0) * k) * (1 + 0.012 * math.sin(2 * math.pi * vib * t))
        src = osc(pitch, dur, "saw")
        src = [s + breath * r.uniform(-1, 1) for s in src]
        sig = [0.0] * len(src)
        for k, g in ((0, 1.0), (1, 0.6), (2, 0.25)):
            def fq(t, k=k, dur=dur):
                m = min(1.0, t / dur)
                m = m * m * (3 - 2 * m)
                return (f0[k] + (f1[k] - f0[k]) * m) * shift
            band = bandpass(src, fq, 6.0 + k * 2)
            for i, v in enumerate(band):
                sig[i] += v * g
        out.extend(scale(env(sig, 0.02, None, 0.04), lvl))
    return fade(out, 0.004, 0.05)


def bird_chirp(r, f0, f1, dur, vib=0.0, vib_rate=30.0, level=1.0):
    sig = osc(lambda t: f0 + (f1 - f0) * (t / dur) + vib * math.sin(2 * math.pi * vib_rate * t), dur)
    return scale(env(sig, 0.01, None, dur * 0.4), level)


def bell(freq, dur, decay=0.5, parts=((1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.9, 0.1))):
    n = n_of(dur)
    out = [0.0] * n
    for ratio, g in parts:
        f = freq * ratio
        dk = decay / (ratio ** 0.5)
        w = 2 * math.pi * f / SR
        for i in range(n):
            out[i] += g * math.sin(w * i) * math.exp(-i / SR / dk)
    a = n_of(0.002)
    for i in range(min(a, n)):
        out[i] *= i / a
    return fade(out, 0.001, 0.05)


def knock(r, freq, dur=0.08, q=8.0, decay=0.02):
    nz = env(noise(dur, r), 0.0005, decay, 0.01)
    return bandpass(nz, freq, q)


def drum_hit(f_start, f_end, dur, decay):
    sig = osc(lambda t: f_end + (f_start - f_end) * math.exp(-t / 0.03), dur)
    return env(sig, 0.001, decay, 0.02)


def karplus(r, freq, dur, damp=0.5):
    n = n_of(dur)
    period = max(2, int(SR / freq))
    buf = [r.uniform(-1, 1) for _ in range(period)]
    out = [0.0] * n
    for i in range(n):
        j = i % period
        nxt = buf[(i + 1) % period]
        out[i] = buf[j]
        buf[j] = damp * (buf[j] + nxt) * 0.5 + (1 - damp) * buf[j] * 0.996
    return fade(out, 0.001, 0.05)


# ---- the effects -----------------------------------------------------------------------
def make(name):
    r = rng(name)
    if name == "babygurgle2.wav":
        s = voice(r, "baby", [(0.22, ("u", "a"), 1.0, 1.25, 0.8), (0.08, None, 0, 0, 0.1),
                              (0.18, ("a", "u"), 1.2, 0.95, 0.7), (0.3, ("o", "u"), 1.05, 1.3, 0.8)])
        wob = [v * (1 + 0.5 * math.sin(2 * math.pi * 18 * i / SR)) for i, v in enumerate(s)]
        return concat(wob, silence(0.15))
    if name == "beaker.wav":
        out = silence(1.1)
        for t, f in ((0.0, 2100), (0.18, 2600), (0.32, 1900)):
            mix_into(out, bell(f, 0.35, 0.12), t, 0.5)
        for k in range(14):
            f0 = r.uniform(300, 700)
            mix_into(out, bird_chirp(r, f0, f0 * 1.8, 0.04), 0.45 + k * 0.04 + r.uniform(0, 0.02), 0.4)
        return out
    if name in ("BIRD1.wav", "bird1b.wav"):
        out = silence(0.7 if name == "BIRD1.wav" else 0.8)
        base = 3200 if name == "BIRD1.wav" else 2700
        for k in range(3 if name == "BIRD1.wav" else 4):
            mix_into(out, bird_chirp(r, base * 1.2, base * 0.8, 0.09, 300, 40), 0.02 + k * 0.14, 0.8)
        return out
    if name == "bIRD2.wav":
        return concat(bird_chirp(r, 1800, 1850, 0.25, 20, 8), silence(0.05), bird_chirp(r, 1400, 1380, 0.35, 20, 8),
                      silence(0.1))
    if name == "bird2b.wav":
        out = silence(1.4)
        for k, (a, b) in enumerate(((1500, 2600), (2600, 1200), (1600, 2800), (2800, 1400))):
            mix_into(out, bird_chirp(r, a, b, 0.16, 120, 25), 0.05 + k * 0.28, 0.8)
        return out
    if name == "bird3.wav":
        out = silence(1.2)
        for k in range(2):
            src = osc(lambda t: 900 + 500 * math.sin(2 * math.pi * 45 * t) - 300 * t, 0.3, "saw")
            sq = env(bandpass(src, 1800, 2.0), 0.01, None, 0.08)
            mix_into(out, sq, 0.05 + k * 0.45, 1.0)
        return out
    if name == "bird4.wav":
        out = silence(1.6)
        for k, (t, f) in enumerate(((0.0, 520), (0.35, 470), (0.6, 470), (1.0, 440))):
            c = osc(lambda tt, f=f: f * (1 - 0.1 * tt), 0.28)
            mix_into(out, env(lowpass(c, 900), 0.06, None, 0.12), t, 0.9)
        return out
    if name == "bird5b.wav":
        sig = osc(lambda t: 2400 + 700 * math.sin(2 * math.pi * 12 * t) + 400 * math.sin(2 * math.pi * 2.5 * t), 1.3)
        return shape_env(sig, [(0, 0), (0.05, 0.8), (0.6, 1.0), (1.0, 0.6), (1.3, 0)])
    if name == "bird6.wav":
        sig = osc(lambda t: 1300 - 500 * t + 60 * math.sin(2 * math.pi * 7 * t), 1.1)
        sig = lowpass(sig, 2500)
        return concat(shape_env(sig, [(0, 0), (0.1, 0.6), (0.5, 0.5), (1.1, 0)]), silence(0.2))
    if name == "insect.ogg":
        nz = noise(3.0, r)
        buzz = bandpass(nz, 5200, 3.0)
        am = [v * (0.5 + 0.5 * math.sin(2 * math.pi * 190 * i / SR)) for i, v in enumerate(buzz)]
        return shape_env(am, [(0, 0), (1.0, 1.0), (2.0, 1.0), (3.0, 0)])
    if name == "bush3.wav":
        nz = noise(1.4, r)
        crackle = [v * (1.0 if r.random() < 0.3 else 0.25) for v in nz]
        sig = bandpass(crackle, 3000, 0.9)
        return shape_env(sig, [(0, 0), (0.05, 1), (0.3, 0.6), (0.5, 1), (0.9, 0.7), (1.4, 0)])
    if name == "chimeslow.wav":
        out = silence(2.5)
        for k, f in enumerate((1568, 1318, 1175, 988)):
            mix_into(out, bell(f, 1.6, 0.6), k * 0.3, 0.5)
        return out
    if name == "chiselloop.wav":
        out = silence(4.8)
        t = 0.0
        while t < 4.5:
            mix_into(out, knock(r, 3200, 0.12, 14, 0.03), t, 1.0)
            mix_into(out, bell(4100, 0.12, 0.03), t, 0.25)
            t += 0.36 + r.uniform(-0.03, 0.03)
        return out
    if name in ("cough1.wav", "cough2.wav", "cough3.wav"):
        out = silence(0.8)
        starts = {"cough1.wav": [0.0], "cough2.wav": [0.0, 0.28], "cough3.wav": [0.0]}[name]
        for t in starts:
            nz = noise(0.22, r)
            c = bandpass(nz, 700, 1.2)
            c = add_lp(c, lowpass(noise(0.22, r), 400))
            mix_into(out, env(c, 0.004, 0.07, 0.03), t, 1.0)
        if name == "cough3.wav":
            wz = bandpass(noise(0.45, r), 1800, 4)
            mix_into(out, shape_env(wz, [(0, 0), (0.1, 0.5), (0.45, 0)]), 0.25, 0.8)
        return out
    if name == "creek1.ogg":
        n = 6.0
        base = lowpass(noise(n, r), 1200)
        out = scale(base, 0.3)
        t = 0.0
        while t < n - 0.1:
            f0 = r.uniform(500, 1400)
            mix_into(out, bird_chirp(r, f0, f0 * 1.6, 0.03), t, r.uniform(0.08, 0.2))
            t += r.uniform(0.02, 0.08)
        out = out[:n_of(n)]
        return ease_in_out(out, 0.5)
    if name == "drop.ogg":
        th = drum_hit(140, 60, 0.3, 0.07)
        nz = env(lowpass(noise(0.3, r), 500), 0.001, 0.04, 0.02)
        return add_lp(th, scale(nz, 0.8))
    if name == "dirtcrunch2.wav":
        out = silence(0.7)
        for k in range(12):
            mix_into(out, knock(r, r.uniform(800, 1600), 0.06, 1.5, 0.012), 0.02 + k * 0.045, r.uniform(0.5, 1))
        return out
    if name == "drip.wav":
        return concat(env(osc(lambda t: 900 + 2500 * t / 0.08, 0.09), 0.001, 0.03, 0.02), silence(0.2))
    if name in ("femaleno1.wav", "femaleno2.wav", "maleno1.wav", "maleno3.wav"):
        who = "woman" if name.startswith("female") else "man"
        if name in ("femaleno1.wav", "maleno1.wav"):
            segs = [(0.18, "uh", 1.05, 0.95, 0.9), (0.06, None, 0, 0, 0.08), (0.24, "uh", 0.85, 1.0, 0.9)]
        elif name == "femaleno2.wav":
            segs = [(0.08, "n", 1.0, 1.0, 0.5), (0.16, ("n", "uh"), 1.0, 0.95, 0.8), (0.06, None, 0, 0, 0.05),
                    (0.22, "uh", 0.9, 1.05, 0.9)]
        else:
            segs = [(0.1, "n", 0.9, 0.9, 0.5), (0.35, ("o", "u"), 0.92, 0.78, 0.9)]
        return concat(voice(r, who, segs), silence(0.05))
    if name == "hammerwoodloop.wav":
        out = silence(4.9)
        t = 0.0
        while t < 4.6:
            mix_into(out, knock(r, 700, 0.16, 6, 0.04), t, 1.0)
            mix_into(out, drum_hit(220, 150, 0.12, 0.03), t, 0.5)
            t += 0.52 + r.uniform(-0.02, 0.02)
        return out
    if name == "kiss.wav":
        pop = env(bandpass(noise(0.08, r), 2200, 3), 0.001, 0.012, 0.01)
        smack = env(bandpass(noise(0.1, r), 1200, 2), 0.002, 0.02, 0.02)
        out = silence(0.4)
        mix_into(out, smack, 0.0, 0.6)
        mix_into(out, pop, 0.06, 1.0)
        return out
    if name == "menubutton3.wav":
        return concat(knock(r, 1500, 0.08, 10, 0.015), silence(0.1))
    if name == "msg-gratz.wav":
        out = silence(1.5)
        for k, f in enumerate((523, 659, 784, 1047)):
            tone = env(add_lp(osc(f, 0.5, "tri"), scale(osc(f * 2, 0.5), 0.3)), 0.01, 0.3, 0.05)
            mix_into(out, tone, k * 0.13, 0.6)
        mix_into(out, env(add_lp(osc(1047, 0.8, "tri"), osc(784, 0.8, "tri")), 0.01, 0.4, 0.1), 0.55, 0.5)
        return out
    if name == "ocean.ogg":
        n = 6.0
        nz = lowpass(noise(n, r), lambda t: 500 + 1500 * math.sin(math.pi * t / n) ** 2)
        wash = [v * (0.4 + 0.6 * math.sin(math.pi * i / SR / n) ** 2) for i, v in enumerate(nz)]
        hiss = scale(highpass(noise(n, r), 3000), 0.05)
        sig = [a + b * math.sin(math.pi * i / SR / n) ** 4 for i, (a, b) in enumerate(zip(wash, hiss))]
        return ease_in_out(shape_env(sig, [(0, 0.5), (3.0, 1), (n, 0.4)]), 0.5)
    if name.startswith(("ohkid", "kis", "kid")):
        return kid_voice(r, name)
    if name.startswith(("ohman", "maleoh", "malehey", "malehuh")):
        return adult_voice(r, "man", name)
    if name.startswith(("ohwoman", "femaleoh")):
        return adult_voice(r, "woman", name)
    if name == "splash1.ogg":
        nz = noise(0.7, r)
        body = lowpass(nz, lambda t: 4000 * math.exp(-t / 0.15) + 400)
        out = env(body, 0.002, 0.15, 0.1)
        for k in range(6):
            f0 = r.uniform(600, 1500)
            mix_into(out, bird_chirp(r, f0, f0 * 1.7, 0.04), 0.1 + k * 0.06, 0.2)
        return out
    if name == "spray.wav":
        return shape_env(highpass(noise(0.7, r), 2500), [(0, 0), (0.03, 1), (0.4, 0.6), (0.7, 0)])
    if name == "stoneb.wav":
        out = silence(0.5)
        mix_into(out, knock(r, 1400, 0.15, 9, 0.03), 0.0, 1)
        mix_into(out, knock(r, 900, 0.15, 9, 0.03), 0.17, 0.8)
        return out
    if name == "wind1.wav":
        n = 4.0
        nz = bandpass(noise(n, r), lambda t: 350 + 600 * math.sin(math.pi * t / n), 1.5)
        return shape_env(nz, [(0, 0), (1.5, 1), (2.5, 0.8), (n, 0)])
    if name == "chime3bX.ogg":
        out = silence(2.6)
        for k in range(7):
            f = r.choice((1760, 1976, 2349, 2637, 2960, 3136))
            mix_into(out, bell(f, 1.4, 0.5), 0.01 + k * r.uniform(0.1, 0.2), 0.35)
        return out[:n_of(2.6)]
    if name == "boing.ogg":
        return env(osc(lambda t: 180 + 160 * math.exp(-t / 0.12) * (1 + 0.4 * math.sin(2 * math.pi * 14 * t)), 0.45),
                   0.002, 0.2, 0.05)
    if name == "flick.ogg":
        return concat(knock(r, 4200, 0.05, 3, 0.008), silence(0.1))
    if name == "gong1.ogg":
        return bell(110, 3.2, 1.2, ((1, 1.0), (1.48, 0.6), (2.0, 0.4), (2.73, 0.3), (3.6, 0.15)))
    if name == "hou.ogg":
        tone = osc(lambda t: 330 * (1 + 0.06 * t), 0.45)
        br = bandpass(noise(0.45, r), 700, 2)
        sig = [a * 0.7 + b * 0.5 for a, b in zip(tone, br)]
        return shape_env(sig, [(0, 0), (0.04, 1), (0.25, 0.8), (0.45, 0)])
    if name == "ping.ogg":
        return bell(1760, 0.3, 0.08, ((1, 1.0), (2, 0.3), (3, 0.1)))
    if name == "pulm.ogg":
        return lowpass(karplus(r, 196, 0.3, 0.9), 1500)
    if name == "puwump.ogg":
        out = silence(0.42)
        mix_into(out, drum_hit(260, 200, 0.2, 0.06), 0.0, 0.8)
        mix_into(out, drum_hit(180, 120, 0.25, 0.09), 0.15, 1.0)
        return out
    if name == "sock.ogg":
        k = knock(r, 520, 0.2, 20, 0.035)
        return add_lp(k, scale(knock(r, 1300, 0.2, 20, 0.02), 0.4))
    if name == "tap.ogg":
        return concat(knock(r, 2400, 0.06, 6, 0.01), silence(0.06))
    if name == "thump.ogg":
        return add_lp(drum_hit(110, 50, 0.35, 0.08), scale(env(lowpass(noise(0.35, r), 300), 0.001, 0.05), 0.6))
    if name == "teachangelY.ogg":
        out = silence(4.0)
        for k, f in enumerate((784, 880, 988, 1175, 1319, 1568, 1760)):
            mix_into(out, bell(f, 1.6, 0.5), k * 0.18, 0.25)
        for f in (262, 330, 392, 523):
            v = voice(r, "woman", [(2.6, ("o", "a"), f / 215, f / 215 * 1.01, 0.3)], 0.1)
            mix_into(out, shape_env(v, [(0, 0), (0.8, 1), (1.8, 1), (2.6, 0)]), 1.2)
        return out
    raise KeyError(name)


def ease_in_out(sig, sec):
    """Curved fades in and out, so overlapping restarts never click."""
    k = n_of(sec)
    out = list(sig)
    for i in range(min(k, len(out))):
        g = (i / k) ** 2
        out[i] *= g
        out[-1 - i] *= g
    return out


def add_lp(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def kid_voice(r, name):
    v = "child"
    segs = {
        "ohkid1.wav": [(0.3, "o", 1.1, 1.3, 1.0)],
        "ohkid2.wav": [(0.45, ("o", "u"), 1.15, 1.0, 1.0)],
        "ohkid3.wav": [(0.35, "o", 0.95, 1.35, 1.0)],
        "kiswee4.ogg": [(0.08, "w", 1.5, 1.5, 0.6), (0.55, ("w", "i"), 1.6, 1.1, 1.0)],
        "kiswhoah3.ogg": [(0.06, None, 0, 0, 0.1), (0.12, "w", 1.2, 1.3, 0.6), (0.35, ("o", "a"), 1.3, 0.95, 1.0)],
        "kidhey3.ogg": [(0.07, None, 0, 0, 0.15), (0.28, ("e", "i"), 1.2, 1.35, 1.0)],
        "kidyay2.ogg": [(0.08, "y", 1.2, 1.25, 0.7), (0.4, ("e", "i"), 1.3, 1.5, 1.0)],
        "kishuh.ogg": [(0.08, None, 0, 0, 0.15), (0.26, "uh", 1.0, 1.35, 1.0)],
    }
    if name == "kislaugh2.ogg":
        out = []
        for k in range(4):
            out.extend(voice(r, v, [(0.05, None, 0, 0, 0.15), (0.1, "a", 1.3 - k * 0.05, 1.2 - k * 0.05, 1.0)]))
            out.extend(silence(0.04))
        return out
    if name == "kishehe.ogg":
        out = []
        for k in range(4):
            out.extend(voice(r, v, [(0.03, None, 0, 0, 0.12), (0.08, "i", 1.5, 1.45, 0.9)]))
            out.extend(silence(0.03))
        return out
    if name == "kidhum.ogg":
        out = []
        for p in (1.0, 1.12, 1.26, 1.12):
            out.extend(voice(r, v, [(0.17, "m", p, p, 0.9)], 0.01))
        return out
    return concat(voice(r, v, segs[name]), silence(0.04))


def adult_voice(r, who, name):
    segs = {
        "ohman2.wav": [(0.3, "o", 1.05, 0.95, 1.0)],
        "ohman3.wav": [(0.26, "o", 1.2, 1.45, 1.0)],
        "ohman4.wav": [(0.55, ("o", "u"), 0.9, 0.8, 1.0)],
        "ohman5.wav": [(0.18, "o", 1.0, 1.15, 1.0), (0.05, None, 0, 0, 0.08), (0.25, "o", 1.0, 0.85, 1.0)],
        "maleoh4.ogg": [(0.22, "o", 1.0, 0.92, 1.0)],
        "malehey3.ogg": [(0.07, None, 0, 0, 0.12), (0.25, ("e", "i"), 1.0, 1.1, 1.0)],
        "malehey7.ogg": [(0.06, None, 0, 0, 0.14), (0.22, ("e", "i"), 1.25, 1.4, 1.0)],
        "malehey8.ogg": [(0.07, None, 0, 0, 0.12), (0.42, ("e", "i"), 1.05, 0.95, 1.0)],
        "malehey13.ogg": [(0.06, None, 0, 0, 0.12), (0.14, "e", 1.3, 1.2, 1.0), (0.16, ("e", "i"), 1.25, 1.1, 0.9)],
        "malehuh2.ogg": [(0.08, None, 0, 0, 0.12), (0.24, "uh", 0.95, 1.3, 1.0)],
        "ohwoman1.wav": [(0.3, "o", 1.05, 0.95, 1.0)],
        "ohwoman2.wav": [(0.26, "o", 1.2, 1.45, 1.0)],
        "ohwoman3.wav": [(0.45, ("o", "u"), 1.1, 1.0, 1.0)],
        "ohwoman4.wav": [(0.16, "o", 1.1, 1.2, 1.0), (0.05, None, 0, 0, 0.06), (0.22, "o", 1.1, 0.9, 0.9)],
        "femaleoh3.ogg": [(0.22, "o", 1.0, 0.92, 1.0)],
        "femaleoh4.ogg": [(0.32, "o", 0.95, 1.35, 1.0)],
        "femaleoh5.ogg": [(0.14, "o", 1.2, 1.1, 1.0), (0.04, None, 0, 0, 0.1), (0.12, "o", 1.15, 1.05, 0.9),
                          (0.04, None, 0, 0, 0.1), (0.12, "o", 1.1, 1.0, 0.8)],
    }[name]
    return concat(voice(r, who, segs), silence(0.04))


def build(name):
    row = [s for s in SOUNDS if s[0] == name][0]
    kind = row[3]
    sig = make(name)
    if kind != "amb":
        sig = dsp.trim_lead(sig)
    lo, hi = row[1], row[2]
    # Keep the length inside the allowed range.
    if len(sig) < n_of(lo) + 1:
        sig = sig + [0.0] * (n_of(lo + 0.02) - len(sig))
    if len(sig) > n_of(hi) - 1:
        sig = fade(sig[:n_of(hi - 0.02)], 0.0, 0.03)
    target = {"ui": -20.0, "fx": -16.0, "amb": -16.0}[kind]
    sig = dsp.normalise(sig, target)
    pcm = dsp.to_pcm16(sig)
    if name.endswith(".wav"):
        return {name: dsp.wav_bytes(pcm)}
    return {name: dsp.ogg_bytes(pcm, 1, name)}
