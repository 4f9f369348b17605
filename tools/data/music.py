"""Four gentle island tunes, stereo Ogg Vorbis. Notes are synthesised once per pitch and
mixed with audioop; the menu tune is mixed round a ring so its end flows into its start."""

import math
import warnings

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop

from array import array

import dsp
from common import rng
from dsp import SR, n_of

TRACKS = ["menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg"]
W = 4  # 32-bit mixing
FULL = 2 ** 26  # one voice at full level, leaving room for many at once


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def frag(sig, gain=1.0):
    return array("i", (int(v * gain * FULL) for v in sig)).tobytes()


# ---- instruments ---------------------------------------------------------------------
def marimba(f, dur):
    n = n_of(dur)
    out = [0.0] * n
    for ratio, g, dk in ((1, 1.0, 0.35), (4.0, 0.35, 0.06), (9.2, 0.1, 0.02)):
        w = 2 * math.pi * f * ratio / SR
        for i in range(n):
            out[i] += g * math.sin(w * i) * math.exp(-i / SR / dk)
    return dsp.fade(out, 0.002, 0.05)


def steel(f, dur):
    n = n_of(dur)
    out = [0.0] * n
    for ratio, g, dk in ((1, 1.0, 0.5), (2.0, 0.5, 0.3), (3.0, 0.2, 0.15), (4.1, 0.15, 0.08)):
        w = 2 * math.pi * f * ratio / SR
        for i in range(n):
            out[i] += g * math.sin(w * i) * math.exp(-i / SR / dk)
    return dsp.fade(out, 0.003, 0.05)


def flute(f, dur, r):
    n = n_of(dur)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        vib = 1 + 0.006 * math.sin(2 * math.pi * 5 * t) * min(1, t / 0.3)
        ph += f * vib / SR
        out[i] = math.sin(2 * math.pi * ph) + 0.2 * math.sin(4 * math.pi * ph) + 0.02 * r.uniform(-1, 1)
    return dsp.shape_env(out, [(0, 0), (0.08, 0.8), (dur * 0.5, 0.7), (dur - 0.12, 0.6), (dur, 0)])


def pad(f, dur):
    n = n_of(dur)
    out = [0.0] * n
    for det in (0.997, 1.0, 1.004):
        w = 2 * math.pi * f * det / SR
        for i in range(n):
            out[i] += math.sin(w * i) + 0.15 * math.sin(2 * w * i)
    return dsp.shape_env(out, [(0, 0), (dur * 0.3, 0.35), (dur * 0.7, 0.35), (dur, 0)])


def pluck(f, dur, r):
    return dsp.lowpass(dsp_karplus(r, f, dur), 3000)


def dsp_karplus(r, f, dur):
    import sounds
    return sounds.karplus(r, f, dur, 0.6)


def bass(f, dur):
    sig = dsp.osc(f, dur, "tri")
    return dsp.shape_env(sig, [(0, 0), (0.01, 1), (dur * 0.6, 0.6), (dur, 0)])


def hand_drum(kind, r):
    import sounds
    if kind == "low":
        return sounds.drum_hit(150, 90, 0.35, 0.12)
    if kind == "high":
        return sounds.drum_hit(330, 240, 0.2, 0.05)
    if kind == "shaker":
        nz = dsp.highpass(dsp.noise(0.08, r), 5000)
        return dsp.shape_env(nz, [(0, 0), (0.02, 0.6), (0.08, 0)])
    nz = dsp.bandpass(dsp.noise(0.1, r), 2500, 3)
    return dsp.env(nz, 0.001, 0.02)


# ---- composition ---------------------------------------------------------------------
SCALE = [0, 2, 4, 7, 9]  # major pentatonic


def pent(root, degree):
    octv, k = divmod(degree, 5)
    return root + 12 * octv + SCALE[k]


class Track:
    def __init__(self, name, seconds, ring=False):
        self.name = name
        self.n = n_of(seconds)
        self.ring = ring
        self.left = bytearray(self.n * W)
        self.right = bytearray(self.n * W)
        self.cache = {}
        self.r = rng(name)

    def note(self, key, make, at, gain, pan=0.5):
        if key not in self.cache:
            self.cache[key] = frag(make())
        data = self.cache[key]
        start = n_of(at)
        lg, rg = gain * (1 - pan) * 1.4, gain * pan * 1.4
        for chan, g in ((self.left, lg), (self.right, rg)):
            piece = audioop.mul(data, W, g)
            self._add(chan, piece, start)

    def _add(self, chan, piece, start):
        total = len(piece) // W
        pos = start % self.n if self.ring else start
        done = 0
        while done < total:
            if pos >= self.n:
                if not self.ring:
                    return
                pos = 0
            take = min(total - done, self.n - pos)
            a, b = pos * W, (pos + take) * W
            chan[a:b] = audioop.add(bytes(chan[a:b]), piece[done * W:(done + take) * W], W)
            done += take
            pos += take

    def rotate_to_seam(self, pcm):
        """Start the ring where the level runs on evenly, so the end joins the start."""
        mono = audioop.tomono(pcm, 2, 0.5, 0.5)
        frames = len(mono) // 2
        win = n_of(0.05)
        overall = audioop.rms(mono, 2) or 1
        ring = mono + mono[:win * 2]
        best, best_off = None, 0
        for off in range(win, frames, n_of(0.01)):
            before = audioop.rms(ring[(off - win) * 2:off * 2], 2) or 1
            after = audioop.rms(ring[off * 2:(off + win) * 2], 2) or 1
            if after < overall / 4:
                continue
            score = abs(math.log(after / before))
            if best is None or score < best:
                best, best_off = score, off
        return pcm[best_off * 4:] + pcm[:best_off * 4]

    def render(self, fade_in=0.0, fade_out=0.0):
        st = audioop.tostereo(bytes(self.left), W, 1, 0)
        st = audioop.add(st, audioop.tostereo(bytes(self.right), W, 0, 1), W)
        pk = audioop.max(st, W) or 1
        g = (10 ** (-1.5 / 20)) * (2 ** 31 - 1) / pk
        st = audioop.mul(st, W, g)
        pcm = bytearray(audioop.lin2lin(st, W, 2))
        if self.ring:
            pcm = bytearray(self.rotate_to_seam(bytes(pcm)))
        if fade_in or fade_out:
            s16 = array("h")
            s16.frombytes(bytes(pcm))
            fi, fo = n_of(fade_in), n_of(fade_out)
            frames = len(s16) // 2
            for i in range(frames):
                gg = 1.0
                if i < fi:
                    gg = i / fi
                if i >= frames - fo:
                    gg = min(gg, (frames - i) / fo)
                if gg < 1.0:
                    s16[2 * i] = int(s16[2 * i] * gg)
                    s16[2 * i + 1] = int(s16[2 * i + 1] * gg)
            pcm = s16.tobytes()
        return bytes(pcm)


PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 5, 4], [5, 3, 0, 4]]  # chord roots in scale steps of a major key
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def chord(root, step):
    base = root + MAJOR[step % 7]
    third = root + MAJOR[(step + 2) % 7] + (12 if (step + 2) >= 7 else 0)
    fifth = root + MAJOR[(step + 4) % 7] + (12 if (step + 4) >= 7 else 0)
    return [base, third, fifth]


def melody(r, bars, beats_per_bar=4):
    """A phrase of (beat, length, pentatonic degree), repeated with small changes."""
    motif = []
    deg = 5
    b = 0.0
    while b < bars * beats_per_bar:
        ln = r.choice([0.5, 1, 1, 1.5, 2])
        if b + ln > bars * beats_per_bar:
            ln = bars * beats_per_bar - b
        deg = max(2, min(10, deg + r.choice([-2, -1, -1, 0, 1, 1, 2])))
        if r.random() < 0.85:
            motif.append((b, ln, deg))
        b += ln
    return motif


def compose(name):
    r = rng(name + "-score")
    if name == "menu.ogg":
        bpm, bars, key, style = 84, 24, 60, "menu"
    elif name == "song1.ogg":
        bpm, bars, key, style = 96, 60, 62, "relaxed"
    elif name == "song2.ogg":
        bpm, bars, key, style = 112, 72, 65, "lively"
    else:
        bpm, bars, key, style = 70, 44, 57, "evening"
    beat = 60.0 / bpm
    seconds = bars * 4 * beat
    ring = style == "menu"
    t = Track(name, seconds, ring)
    prog = PROGRESSIONS[{"menu": 0, "relaxed": 1, "lively": 0, "evening": 2}[style]]
    phrase_a = melody(r, 4)
    phrase_b = melody(r, 4)
    lead = {"menu": "marimba", "relaxed": "marimba", "lively": "steel", "evening": "pluck"}[style]
    for bar in range(bars):
        at = bar * 4 * beat
        step = prog[bar % 4]
        ch = chord(key - 12, step)
        section = (bar // 8) % 4
        # Harmony.
        if style == "evening":
            for i, m in enumerate(ch):
                t.note(("pad", m), lambda m=m: pad(midi_hz(m), 4 * beat + 0.8), at, 0.12, 0.3 + 0.2 * i)
        else:
            for k in range(4 if style != "lively" else 8):
                sub = 4 / (4 if style != "lively" else 8)
                m = ch[k % 3] + 12
                t.note(("comp", lead, m), lambda m=m: (marimba if lead != "steel" else steel)(midi_hz(m), 0.9),
                       at + k * sub * beat, 0.13, 0.7)
        t.note(("bass", ch[0] - 12), lambda m=ch[0] - 12: bass(midi_hz(m), 2 * beat), at, 0.35, 0.5)
        t.note(("bass", ch[2] - 12), lambda m=ch[2] - 12: bass(midi_hz(m), 2 * beat), at + 2 * beat, 0.3, 0.5)
        # Drums.
        if style != "evening" or bar % 2 == 1:
            pattern = {"menu": [(0, "low"), (2.5, "high"), (3, "high")],
                       "relaxed": [(0, "low"), (1, "shaker"), (1.5, "high"), (2, "low"), (3, "shaker"), (3.5, "high")],
                       "lively": [(0, "low"), (0.5, "shaker"), (1, "high"), (1.5, "shaker"), (2, "low"), (2.5, "shaker"),
                                  (2.75, "high"), (3, "high"), (3.5, "shaker")],
                       "evening": [(0, "low"), (3, "high")]}[style]
            for off, kind in pattern:
                t.note(("drum", kind), lambda kind=kind: hand_drum(kind, r), at + off * beat,
                       0.35 if kind != "shaker" else 0.12, 0.35 if kind == "high" else 0.55)
        # Melody: A A B A by sections, resting now and then.
        if style != "evening" and section == 3 and bar % 8 < 4:
            continue
        phrase = phrase_a if (bar // 4) % 4 != 2 else phrase_b
        for b, ln, deg in phrase:
            if int(b // 4) != bar % 4:
                continue
            m = pent(key, deg)
            when = at + (b - 4 * (bar % 4)) * beat
            if style in ("menu", "relaxed") and (bar // 8) % 2 == 1:
                t.note(("flute", m, ln), lambda m=m, ln=ln: flute(midi_hz(m), ln * beat * 0.95, r), when, 0.3, 0.4)
            elif lead == "marimba":
                t.note(("mar", m), lambda m=m: marimba(midi_hz(m), 1.2), when, 0.5, 0.45)
            elif lead == "steel":
                t.note(("steel", m), lambda m=m: steel(midi_hz(m), 1.2), when, 0.45, 0.45)
            else:
                t.note(("pluck", m), lambda m=m: pluck(midi_hz(m), 1.6, r), when, 0.6, 0.5)
    if ring:
        return t.render()
    return t.render(fade_in=0.05, fade_out=4.0)


def build(name):
    pcm = compose(name)
    return {name: dsp.ogg_bytes(pcm, 2, name, quality=3)}
