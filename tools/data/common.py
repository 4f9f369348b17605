"""Drawing helpers shared by every picture module: the palette, supersampled canvases,
seeded noise and the writers that give every file its exact format."""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

# One warm palette for the whole game.
PAL = {
    "outline": (52, 30, 18),
    "wood": (184, 128, 72), "wood_light": (222, 172, 108), "wood_dark": (122, 76, 40),
    "wood_deep": (86, 50, 26),
    "bamboo": (196, 178, 92), "bamboo_light": (232, 214, 130), "bamboo_dark": (124, 110, 48),
    "rope": (204, 170, 110), "rope_dark": (140, 108, 62),
    "stone": (150, 140, 128), "stone_light": (190, 180, 164), "stone_dark": (96, 88, 80),
    "leaf": (70, 140, 50), "leaf_light": (118, 182, 70), "leaf_dark": (36, 88, 36),
    "grass": (110, 158, 64), "grass_dark": (84, 128, 50),
    "sand": (226, 202, 148), "sand_dark": (198, 170, 116), "sand_wet": (184, 162, 120),
    "sea": (38, 128, 176), "sea_deep": (26, 92, 150), "sea_light": (90, 180, 206),
    "thatch": (206, 170, 90), "thatch_dark": (150, 114, 50),
    "parchment": (240, 224, 186), "parchment_dark": (214, 190, 140),
    "red": (196, 52, 40), "orange": (232, 128, 40), "yellow": (250, 214, 70),
    "gold": (240, 190, 60), "purple": (132, 60, 140), "pink": (232, 120, 150),
    "white": (250, 246, 232), "sky": (120, 170, 214),
    "green_ui": (25, 70, 35), "orange_ui": (115, 50, 15),
    "brown_text": (69, 34, 0),
}


def rng(name):
    """A random stream seeded from a file's name, so every run draws the same."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) & 0xFFFFFFFF
    return random.Random(seed)


def noise(size, cell, r, lo=0, hi=255):
    """Smooth value noise: a coarse random grid enlarged bicubically (L image)."""
    w, h = size
    gw, gh = max(2, w // cell + 3), max(2, h // cell + 3)
    small = Image.frombytes("L", (gw, gh), bytes(r.randint(lo, hi) for _ in range(gw * gh)))
    big = small.resize((gw * cell, gh * cell), Image.BICUBIC)
    return big.crop((cell, cell, cell + w, cell + h))


def grain(size, r, amount=40):
    w, h = size
    data = r.randbytes(w * h)
    img = Image.frombytes("L", size, data)
    return img.point(lambda v: 128 + (v - 128) * amount // 128)


def tint(lum, color, amp):
    """An RGB texture: color shifted by (lum - 128) * amp / 128 per channel."""
    chans = [lum.point(lambda v, c=c: max(0, min(255, c + (v - 128) * amp // 128))) for c in color]
    return Image.merge("RGB", chans)


def texture(size, color, r, amp=18, cell=24, grain_amt=10):
    n = noise(size, cell, r)
    if grain_amt:
        n = ImageChops.add(n, grain(size, r, grain_amt), 1, -128)
    return tint(n, color, amp)


def shade(c, f):
    """Lighten (f > 0) or darken (f < 0) a colour by a fraction."""
    if f >= 0:
        return tuple(int(v + (255 - v) * f) for v in c[:3]) + tuple(c[3:])
    return tuple(int(v * (1 + f)) for v in c[:3]) + tuple(c[3:])


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


class Canvas:
    """An RGBA picture drawn at a higher resolution and reduced for smooth edges."""

    def __init__(self, w, h, scale=4, bg=(0, 0, 0, 0)):
        self.w, self.h, self.s = w, h, scale
        self.img = Image.new("RGBA", (w * scale, h * scale), bg)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        s = self.s
        return [(x * s, y * s) for x, y in pts]

    def _b(self, box):
        s = self.s
        x0, y0, x1, y1 = box
        return [x0 * s, y0 * s, x1 * s, y1 * s]

    def ellipse(self, box, fill, outline=None, width=1.0):
        if outline is not None:
            o = width
            x0, y0, x1, y1 = box
            self.d.ellipse(self._b((x0 - o, y0 - o, x1 + o, y1 + o)), fill=outline)
        self.d.ellipse(self._b(box), fill=fill)

    def rect(self, box, fill, outline=None, width=1.0, radius=0):
        if outline is not None:
            o = width
            x0, y0, x1, y1 = box
            self.d.rounded_rectangle(self._b((x0 - o, y0 - o, x1 + o, y1 + o)),
                                     radius=(radius + o) * self.s, fill=outline)
        self.d.rounded_rectangle(self._b(box), radius=radius * self.s, fill=fill)

    def poly(self, pts, fill, outline=None, width=1.0):
        if outline is not None:
            self.d.line(self._p(pts + [pts[0]]), fill=outline, width=int(width * 2 * self.s),
                        joint="curve")
            for x, y in pts:
                self.circle((x, y), width, outline)
        self.d.polygon(self._p(pts), fill=fill)

    def line(self, pts, fill, width=1.0, outline=None, ow=1.0):
        if outline is not None:
            self.d.line(self._p(pts), fill=outline, width=int((width + 2 * ow) * self.s),
                        joint="curve")
            for x, y in (pts[0], pts[-1]):
                self.circle((x, y), width / 2 + ow, outline)
        self.d.line(self._p(pts), fill=fill, width=max(1, int(width * self.s)), joint="curve")
        for x, y in (pts[0], pts[-1]):
            self.circle((x, y), width / 2, fill)

    def circle(self, c, r, fill):
        x, y = c
        self.d.ellipse(self._b((x - r, y - r, x + r, y + r)), fill=fill)

    def limb(self, a, b, width, fill, outline=None, ow=1.0):
        """A rounded capsule from a to b."""
        if outline is not None:
            self.d.line(self._p([a, b]), fill=outline, width=int((width + 2 * ow) * self.s))
            self.circle(a, width / 2 + ow, outline)
            self.circle(b, width / 2 + ow, outline)
        self.d.line(self._p([a, b]), fill=fill, width=max(1, int(width * self.s)))
        self.circle(a, width / 2, fill)
        self.circle(b, width / 2, fill)

    def paste(self, im, xy):
        """Paste a full-resolution RGBA picture at (x, y) in final pixels."""
        big = im.resize((im.width * self.s, im.height * self.s), Image.NEAREST)
        self.img.alpha_composite(big, (int(xy[0] * self.s), int(xy[1] * self.s)))

    def result(self):
        return reduce(self.img, (self.w, self.h))


def reduce(img, size):
    """Downscale an RGBA picture with premultiplied alpha (no dark fringes)."""
    pm = img.convert("RGBa").resize(size, Image.BOX)
    return pm.convert("RGBA")


def soft(img, radius):
    """Blur an RGBA picture with premultiplied alpha."""
    return img.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")


def glow(img, radius, color, strength=1.0):
    """A soft coloured halo under the picture's shape."""
    a = img.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    a = a.point(lambda v: min(255, int(v * strength)))
    halo = Image.new("RGBA", img.size, color + (0,))
    halo.putalpha(a)
    halo.alpha_composite(img)
    return halo


def scale_alpha(img, f):
    out = img.copy()
    out.putalpha(img.getchannel("A").point(lambda v: int(v * f + 0.5)))
    return out


def dither16(img):
    """Ordered dithering towards 5-6-5 colour so soft gradients keep their shape."""
    bayer = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5]
    w, h = img.size
    pat = Image.new("L", (4, 4))
    pat.putdata([b * 16 for b in bayer])
    tile = Image.new("L", (w, h))
    for y in range(0, h, 4):
        for x in range(0, w, 4):
            tile.paste(pat, (x, y))
    rgb = img.convert("RGB")
    r, g, b = rgb.split()
    # Offsets of up to one quantisation step: 8 for red and blue, 4 for green.
    r = ImageChops.add(r, tile.point(lambda v: v * 8 // 256))
    g = ImageChops.add(g, tile.point(lambda v: v * 4 // 256))
    b = ImageChops.add(b, tile.point(lambda v: v * 8 // 256))
    out = Image.merge("RGB", (r, g, b))
    if img.mode == "RGBA":
        out = out.convert("RGBA")
        out.putalpha(img.getchannel("A"))
    return out


def vgradient(size, stops):
    """A vertical gradient through (position 0..1, colour) stops, RGB."""
    w, h = size
    col = Image.new("RGB", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                px[0, y] = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
    return col.resize((w, h), Image.NEAREST)


def mask_from(size, draw_fn, blur=0):
    m = Image.new("L", size, 0)
    draw_fn(ImageDraw.Draw(m))
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    return m


def clean_rgba(img):
    """RGBA with the colour of every fully transparent pixel set to black."""
    img = img.convert("RGBA")
    a = img.getchannel("A")
    black = Image.new("RGBA", img.size, (0, 0, 0, 0))
    keep = a.point(lambda v: 255 if v else 0)
    return Image.composite(img, black, keep)


def save_png(img, path):
    clean_rgba(img).save(path, "PNG", compress_level=6)


def save_jpg(img, path):
    img.convert("RGB").save(path, "JPEG", quality=90, subsampling=0, optimize=False)


def save_bmp(img, path):
    img.convert("RGB").save(path, "BMP")


def save_any(img, path):
    ext = os.path.splitext(path)[1]
    if ext == ".png":
        save_png(img, path)
    elif ext == ".jpg":
        save_jpg(img, path)
    else:
        save_bmp(img, path)


def star(cx, cy, r_out, r_in, points, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


FONT_DIR = "/usr/share/fonts/truetype"


def font_path(name):
    for sub in ("liberation", "dejavu"):
        p = os.path.join(FONT_DIR, sub, name)
        if os.path.exists(p):
            return p
    raise FileNotFoundError(name)
