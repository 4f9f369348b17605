"""Sprite effects, butterflies, the tip arrows and the hand pointer."""

import math

from PIL import Image

from common import PAL, Canvas, glow, rng, soft, star

OUT = PAL["outline"]
GROUPS = ["water", "sparkles", "magic", "butterflies", "arrows", "hands"]


def strip(n, fw, fh, fn):
    img = Image.new("RGBA", (n * fw, fh), (0, 0, 0, 0))
    for i in range(n):
        img.paste(fn(i), (i * fw, 0))
    return img


def waves(i):
    c = Canvas(60, 50)
    t = i / 9
    rx, ry = 6 + 22 * t, 2.5 + 9 * t
    a = int(240 * (1 - t) ** 0.8) + 15
    w = max(3, int(10 * (1 - t)) + 3)
    c.d.ellipse([(30 - rx) * 4, (25 - ry) * 4, (30 + rx) * 4, (25 + ry) * 4], outline=(235, 248, 255, a), width=w)
    if i > 1:
        r2 = 0.6
        c.d.ellipse([(30 - rx * r2) * 4, (25 - ry * r2) * 4, (30 + rx * r2) * 4, (25 + ry * r2) * 4],
                    outline=(200, 230, 250, a // 2), width=max(2, w - 2))
    return c.result()


def sparkle(i, color, points, inner=0.3):
    c = Canvas(20, 20)
    t = i / 9
    size = math.sin(t * math.pi) * 9 + 0.5
    a = int(255 * min(1, math.sin(t * math.pi) * 1.5))
    if size > 0.6:
        c.poly(star(10, 10, size, size * inner, points, rot=-math.pi / 2 + t * 0.6), color + (a,))
        c.circle((10, 10), size * 0.3, (255, 255, 255, a))
    img = c.result()
    if i == 4 or i == 5:
        img = glow(img, 1.5, color, 1.2)
    return img


def dust(i):
    c = Canvas(30, 24)
    t = i / 8
    r = rng("dust%d" % i)
    a = int(200 * (1 - 0.85 * t) ** 1.5)
    for k in range(5):
        ang = k / 5 * 2 * math.pi + 0.4
        d = 2 + 8 * t
        x, y = 15 + d * math.cos(ang), 15 - 3 * t + d * 0.5 * math.sin(ang)
        s = 3 + 4 * t + r.uniform(-0.5, 0.5)
        c.circle((x, y), s, (206, 176, 128, a))
    return soft(c.result(), 0.6)


def blink(i):
    c = Canvas(16, 16)
    t = i / 9
    s = math.sin(t * math.pi) * 7
    a = int(255 * math.sin(t * math.pi))
    if s > 0.5:
        c.poly(star(8, 8, s, s * 0.18, 4), (255, 255, 255, a))
    return glow(c.result(), 1, (255, 255, 220), 1.0)


def rainbow(i):
    c = Canvas(40, 32)
    t = i / 9
    a = int(220 * math.sin(t * math.pi) ** 0.6)
    cols = [(230, 60, 60), (240, 150, 50), (240, 220, 70), (80, 190, 80), (70, 140, 220), (140, 80, 200)]
    for k, col in enumerate(cols):
        r = 17 - k * 1.6
        c.d.arc([(20 - r) * 4, (24 - r) * 4, (20 + r) * 4, (24 + r) * 4], 180, 360, fill=col + (a,), width=7)
    return c.result()


def bubble(i):
    c = Canvas(16, 16)
    if i < 8:
        wob = 1 + 0.1 * math.sin(i * 1.7)
        r = 3 + i * 0.5
        c.d.ellipse([(8 - r * wob) * 4, (8 - r / wob) * 4, (8 + r * wob) * 4, (8 + r / wob) * 4],
                    fill=(200, 230, 255, 60), outline=(230, 250, 255, 220), width=3)
        c.circle((8 - r * 0.4, 8 - r * 0.4), r * 0.25, (255, 255, 255, 230))
    else:
        for k in range(8):
            ang = k / 8 * 2 * math.pi
            d = 5 + (i - 8) * 2
            c.circle((8 + d * math.cos(ang), 8 + d * math.sin(ang)), 0.8, (230, 250, 255, 180 - (i - 8) * 60))
    return c.result()


BUTTERFLY = [(90, 200, 80), (70, 140, 230), (250, 214, 60), (246, 140, 40), (170, 90, 210)]


def butterfly(color, wing_up, right):
    c = Canvas(32, 32)
    dark = tuple(int(v * 0.55) for v in color)
    spread = 1.0 if not wing_up else 0.45
    # Seen from above: two pairs of wings round a thin body; up means folded together.
    for side in (-1, 1):
        fx = 16 + side * 13 * spread
        c.poly([(16, 13), (fx, 4 + (0 if not wing_up else 4)), (16 + side * 11 * spread, 16)], color, OUT, 0.8)
        c.poly([(16, 17), (16 + side * 11 * spread, 17), (16 + side * 8 * spread, 27)], dark, OUT, 0.8)
        c.circle((16 + side * 7 * spread, 10), 1.6 * max(0.5, spread), (255, 255, 240))
    c.line([(16, 10), (16, 24)], (40, 30, 30), 2)
    head = (16, 9)
    c.circle(head, 1.6, (40, 30, 30))
    c.line([(16, 9), (13, 4)], (40, 30, 30), 0.6)
    c.line([(16, 9), (19, 4)], (40, 30, 30), 0.6)
    img = c.result()
    # Tilt towards the heading.
    img = img.rotate(-25 if right else 25, resample=Image.BICUBIC, center=(16, 16))
    return img


def butterflies():
    img = Image.new("RGBA", (128, 160), (0, 0, 0, 0))
    for row, col in enumerate(BUTTERFLY):
        for k in range(4):
            img.paste(butterfly(col, k % 2 == 0, k >= 2), (k * 32, row * 32))
    return img


def arrow(direction):
    # Drawn pointing up on 48 x 64, then turned.
    c = Canvas(48, 64)
    pts = [(24, 6), (42, 28), (31, 28), (31, 58), (17, 58), (17, 28), (6, 28)]
    c.poly(pts, (250, 214, 60), (150, 90, 10), 1.5)
    c.poly([(24, 11), (35, 25), (27, 25), (27, 54), (22, 54), (22, 25), (13, 25)], (255, 244, 150))
    img = glow(c.result(), 3, (255, 230, 80), 1.4)
    if direction == "down":
        img = img.rotate(180)
    elif direction == "left":
        img = img.rotate(90, expand=True)
    elif direction == "right":
        img = img.rotate(-90, expand=True)
    return img


def hand(closed):
    c = Canvas(40, 40)
    skin, shade_c = (246, 210, 168), (214, 168, 122)
    if not closed:
        # Open hand seen from above, palm at the centre, fingers spread upwards.
        for ang, ln in ((-35, 11), (-12, 14), (8, 14), (28, 12)):
            a = math.radians(ang - 90)
            base = (20 + 6 * math.cos(a), 20 + 6 * math.sin(a))
            tip = (20 + (6 + ln) * math.cos(a), 20 + (6 + ln) * math.sin(a))
            c.limb(base, tip, 5, skin, OUT, 1.1)
        c.limb((14, 24), (6, 16), 5.5, skin, OUT, 1.1)
        c.ellipse((10, 14, 30, 34), skin, OUT, 1.2)
        c.limb((14, 24), (7, 17), 5.5, skin)
        c.ellipse((14, 18, 26, 30), shade_c)
    else:
        # A gripping fist.
        c.ellipse((9, 12, 31, 34), skin, OUT, 1.2)
        for x in (12.5, 17.5, 22.5, 27.5):
            c.ellipse((x - 3, 8, x + 3, 20), skin, OUT, 1)
        c.limb((11, 26), (17, 20), 5, skin, OUT, 1)
        for x in (15, 20, 25):
            c.line([(x, 10), (x, 16)], shade_c, 0.8)
        c.ellipse((15, 22, 27, 31), shade_c)
    return c.result()


def build(group):
    if group == "water":
        return {"waves_proto.png": strip(10, 60, 50, waves)}
    if group == "sparkles":
        return {"yellow_sparkle.png": strip(10, 20, 20, lambda i: sparkle(i, (255, 220, 60), 5, 0.45)),
                "sparklestrip2.png": strip(10, 20, 20, lambda i: sparkle(i, (255, 236, 160), 4, 0.2)),
                "sparklestrip.png": strip(10, 20, 20, lambda i: sparkle(i, (170, 210, 255), 6, 0.35))}
    if group == "magic":
        return {"dust2.png": strip(9, 30, 24, dust), "blink.png": strip(10, 16, 16, blink),
                "rainbow.png": strip(10, 40, 32, rainbow), "bubble.png": strip(10, 16, 16, bubble)}
    if group == "butterflies":
        return {"butterflygreen.png": butterflies()}
    if group == "arrows":
        return {"arrowglow.png": arrow("up"), "arrowglowdown.png": arrow("down"),
                "arrowleftglow.png": arrow("left"), "arrowrightglow.png": arrow("right")}
    return {"hand_open.png": hand(False), "hand.png": hand(True)}
