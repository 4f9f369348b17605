"""Small sound-synthesis kit on plain Python lists of floats (-1..1) at 44 100 Hz, with the
WAV writer and the Ogg Vorbis encoder call."""

import io
import math
import os
import subprocess
import tempfile
import wave
from array import array

SR = 44100
TWO_PI = 2 * math.pi


def n_of(sec):
    return int(round(sec * SR))


def silence(sec):
    return [0.0] * n_of(sec)


def osc(freq, sec, shape="sine", phase=0.0):
    """freq: a number or a function of time in seconds."""
    n = n_of(sec)
    out = [0.0] * n
    ph = phase
    f_const = not callable(freq)
    for i in range(n):
        f = freq if f_const else freq(i / SR)
        ph += f / SR
        p = ph - math.floor(ph)
        if shape == "sine":
            out[i] = math.sin(TWO_PI * p)
        elif shape == "saw":
            out[i] = 2 * p - 1
        elif shape == "tri":
            out[i] = 4 * abs(p - 0.5) - 1
        else:
            out[i] = 1.0 if p < 0.5 else -1.0
    return out


def noise(sec, r):
    return [r.uniform(-1, 1) for _ in range(n_of(sec))]


def env(sig, attack=0.005, decay=None, release=0.01, hold=None):
    """Attack ramp, optional exponential decay (time constant), release ramp at the end."""
    n = len(sig)
    a = max(1, n_of(attack))
    rl = max(1, n_of(release))
    out = list(sig)
    for i in range(n):
        g = 1.0
        if i < a:
            g = i / a
        if decay:
            g *= math.exp(-i / SR / decay)
        if i > n - rl:
            g *= (n - i) / rl
        out[i] *= g
    return out


def shape_env(sig, points):
    """Piecewise linear gain through (time, gain) points."""
    n = len(sig)
    out = list(sig)
    j = 0
    for i in range(n):
        t = i / SR
        while j < len(points) - 2 and t > points[j + 1][0]:
            j += 1
        t0, g0 = points[j]
        t1, g1 = points[min(j + 1, len(points) - 1)]
        g = g1 if t >= t1 else g0 + (g1 - g0) * (t - t0) / max(1e-9, t1 - t0)
        out[i] *= g
    return out


def lowpass(sig, cutoff):
    out = [0.0] * len(sig)
    y = 0.0
    cf = callable(cutoff)
    a = 1 - math.exp(-TWO_PI * (cutoff if not cf else 1000) / SR)
    for i, x in enumerate(sig):
        if cf:
            a = 1 - math.exp(-TWO_PI * cutoff(i / SR) / SR)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(sig, cutoff):
    lp = lowpass(sig, cutoff)
    return [x - y for x, y in zip(sig, lp)]


def bandpass(sig, freq, q=5.0):
    """A resonant two-pole band-pass (constant peak gain); freq may be a function of time."""
    out = [0.0] * len(sig)
    x1 = x2 = y1 = y2 = 0.0
    fc = callable(freq)
    b0 = b2 = a1 = a2 = 0.0

    def coef(f):
        w = TWO_PI * min(f, SR * 0.45) / SR
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        return alpha / a0, -alpha / a0, -2 * math.cos(w) / a0, (1 - alpha) / a0
    if not fc:
        b0, b2, a1, a2 = coef(freq)
    for i, x in enumerate(sig):
        if fc and i % 32 == 0:
            b0, b2, a1, a2 = coef(freq(i / SR))
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def mix_into(dst, src, at=0, gain=1.0):
    start = n_of(at) if isinstance(at, float) else at
    need = start + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def add(*sigs):
    n = max(len(s) for s in sigs)
    out = [0.0] * n
    for s in sigs:
        for i, v in enumerate(s):
            out[i] += v
    return out


def scale(sig, g):
    return [v * g for v in sig]


def concat(*sigs):
    out = []
    for s in sigs:
        out.extend(s)
    return out


def fade(sig, fin=0.005, fout=0.01):
    n = len(sig)
    a, b = max(1, n_of(fin)), max(1, n_of(fout))
    out = list(sig)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def rms(sig):
    if not sig:
        return 0.0
    return math.sqrt(sum(v * v for v in sig) / len(sig))


def peak(sig):
    return max((abs(v) for v in sig), default=0.0)


def trim_lead(sig, threshold=0.02):
    p = peak(sig) or 1.0
    for i, v in enumerate(sig):
        if abs(v) > threshold * p:
            return sig[max(0, i - 20):]
    return sig


def normalise(sig, target_db=-18.0, peak_db=-1.5):
    """Scale to a loudness (the RMS of the loudest quarter second) and cap the peak."""
    win = n_of(0.25)
    best = 0.0
    for s in range(0, max(1, len(sig) - win + 1), win // 2 or 1):
        best = max(best, rms(sig[s:s + win]))
    g = (10 ** (target_db / 20)) / best if best else 1.0
    p = peak(sig) * g
    limit = 10 ** (peak_db / 20)
    if p > limit:
        g *= limit / p
    return [v * g for v in sig]


def to_pcm16(sig):
    a = array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in sig))
    return a.tobytes()


def wav_bytes(pcm, channels=1):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm)
    return buf.getvalue()


def ogg_bytes(pcm, channels, name, quality=4):
    """Encode with oggenc; a serial number from the name keeps the bytes the same on every run."""
    serial = 0
    for ch in name:
        serial = (serial * 31 + ord(ch)) % 2147483647
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        dst = os.path.join(tmp, "out.ogg")
        with open(src, "wb") as f:
            f.write(wav_bytes(pcm, channels))
        subprocess.run(["oggenc", "--quiet", "-q", str(quality), "-s", str(serial), "-o", dst, src],
                       check=True)
        with open(dst, "rb") as f:
            return f.read()
