#!/usr/bin/python3
"""Checks the generated pictures and sounds against the manifest the game's code relies on.

    /usr/bin/python3 tools/data/test_data_files.py <repository root> [--sheet out.png]

Reads <root>/images and <root>/sounds as the generator wrote them. Each check runs over the
manifest's rows, so a failing row names itself. Also writes a contact sheet of every picture.
"""

import argparse
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import warnings
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# No byte-code files beside the generator: they would look newer than the data it made.
sys.dont_write_bytecode = True
warnings.filterwarnings("ignore", category=DeprecationWarning)

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop  # noqa: E402

from PIL import Image, ImageChops, ImageDraw  # noqa: E402

import manifest  # noqa: E402

ROOT = None
SHEET = None
PNG_SIG = b"\x89PNG\r\n\x1a\n"


def img_path(name):
    return os.path.join(ROOT, "images", name)


def snd_path(name):
    return os.path.join(ROOT, "sounds", name)


def opened(path):
    """A picture read whole and its file closed."""
    with Image.open(path) as im:
        im.load()
        return im.copy()


_open_cache = {}


def load(name):
    if name not in _open_cache:
        _open_cache[name] = opened(img_path(name)).convert("RGBA")
    return _open_cache[name]


def png_chunks(data):
    pos = 8
    while pos < len(data):
        ln, typ = struct.unpack(">I4s", data[pos:pos + 8])
        yield typ, data[pos + 8:pos + 8 + ln]
        pos += 12 + ln


def jpeg_frame(data):
    """The start-of-frame marker type and component count of a JPEG."""
    pos = 2
    while pos < len(data) - 4:
        if data[pos] != 0xFF:
            pos += 1
            continue
        marker = data[pos + 1]
        if marker in (0xD8, 0x01) or 0xD0 <= marker <= 0xD7:
            pos += 2
            continue
        ln = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return marker, data[pos + 9]
        pos += 2 + ln
    return None, 0


def decode_sound(name):
    """(sample rate, channels, 16-bit frames as bytes)."""
    path = snd_path(name)
    if name.endswith(".ogg"):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "d.wav")
            subprocess.run(["oggdec", "--quiet", "-o", out, path], check=True)
            return decode_wav(out)
    return decode_wav(path)


def decode_wav(path):
    with wave.open(path, "rb") as w:
        return w.getframerate(), w.getnchannels(), w.getsampwidth(), w.readframes(w.getnframes())


def mono(frames, channels):
    if channels == 2:
        return audioop.tomono(frames, 2, 0.5, 0.5)
    return frames


def db(v):
    return 20 * math.log10(max(v, 1e-9) / 32768)


class Names(unittest.TestCase):
    def test_files_are_exactly_the_manifest(self):
        for sub, rows in (("images", manifest.PICTURES), ("sounds", manifest.SOUNDS)):
            want = {r[0] for r in rows}
            have = {f for f in os.listdir(os.path.join(ROOT, sub)) if not f.startswith(".")}
            self.assertEqual(sorted(have - want), [], "extra files in %s" % sub)
            self.assertEqual(sorted(want - have), [], "missing files in %s" % sub)
        self.assertIn("brcarialbold.png", os.listdir(os.path.join(ROOT, "images")))

    def test_counts(self):
        self.assertEqual(len(manifest.PICTURES), 140)
        self.assertEqual(len([s for s in manifest.SOUNDS if s[3] != "music"]), 74)
        self.assertEqual(len([s for s in manifest.SOUNDS if s[3] == "music"]), 4)


class Pictures(unittest.TestCase):
    def test_formats_by_content(self):
        for name, w, h, _ in manifest.PICTURES:
            with self.subTest(name):
                with open(img_path(name), "rb") as f:
                    data = f.read()
                if name.endswith(".png"):
                    self.assertEqual(data[:8], PNG_SIG)
                    chunks = list(png_chunks(data))
                    ihdr = chunks[0][1]
                    width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", ihdr)
                    self.assertEqual((depth, ctype, interlace), (8, 6, 0))
                    types = {t for t, _ in chunks}
                    self.assertFalse(types & {b"PLTE", b"tRNS"})
                elif name.endswith(".jpg"):
                    self.assertEqual(data[:2], b"\xff\xd8")
                    marker, comps = jpeg_frame(data)
                    self.assertEqual((marker, comps), (0xC0, 3), "baseline with three components")
                else:
                    self.assertEqual(data[:2], b"BM")
                    bpp, compression = struct.unpack("<HI", data[28:34])
                    self.assertEqual((bpp, compression), (24, 0))

    def test_sizes(self):
        for name, w, h, _ in manifest.PICTURES:
            with self.subTest(name):
                self.assertEqual(opened(img_path(name)).size, (w, h))

    def test_frames_divide_exactly(self):
        for name, w, h, frames in manifest.PICTURES:
            with self.subTest(name):
                if frames == "S3":
                    self.assertEqual(w % 3, 0)
                elif isinstance(frames, tuple):
                    cols, rows = frames
                    self.assertEqual((w % cols, h % rows), (0, 0))
        sizes = {n: (w // f[0], h // f[1]) for n, w, h, f in manifest.PICTURES if isinstance(f, tuple)}
        for name in sizes:
            if "_bodies" in name or "_actions" in name or "_heads" in name:
                with self.subTest(name):
                    self.assertEqual(sizes[name], manifest.SPRITE_FRAME)
        for sex in ("female", "male"):
            bodies = {opened(img_path("%s_bodies%d%d.png" % (sex, c, r))).size for c in (0, 1) for r in (0, 1)}
            self.assertEqual(bodies, {(640, 650)})
            actions = {opened(img_path("%s_actions0%d.png" % (sex, r))).size for r in (0, 1)}
            self.assertEqual(actions, {(360, 650)})
            self.assertEqual(opened(img_path("%s_heads.png" % sex)).size, (280, 1300))

    def test_villager_frames_keep_their_box(self):
        # Feet end on row 62 (rows 63-64 empty); heads stay within rows 4-24, columns 10-30.
        for name, w, h, frames in manifest.PICTURES:
            if not ("_bodies" in name or "_actions" in name or "_heads" in name):
                continue
            a = load(name).getchannel("A")
            cols, rows = frames
            for r in range(rows):
                for c in range(cols):
                    fa = a.crop((c * 40, r * 65, c * 40 + 40, r * 65 + 65))
                    with self.subTest(name, frame=(c, r)):
                        box = fa.getbbox()
                        self.assertIsNotNone(box, "frame draws nothing")
                        if "_heads" in name:
                            self.assertTrue(box[0] >= 10 and box[1] >= 4 and box[2] <= 31 and box[3] <= 25, box)
                        else:
                            self.assertLessEqual(box[3], 63, box)

    def test_opaque_formats_have_no_alpha(self):
        for name, *_ in manifest.PICTURES:
            if not name.endswith(".png"):
                with self.subTest(name):
                    self.assertEqual(opened(img_path(name)).mode, "RGB")

    def test_transparent_pixels_are_black(self):
        for name, *_ in manifest.PICTURES:
            if name.endswith(".png"):
                with self.subTest(name):
                    im = load(name)
                    clear = im.getchannel("A").point(lambda v: 255 if v == 0 else 0)
                    rgb = Image.composite(im.convert("RGB"), Image.new("RGB", im.size), clear)
                    self.assertIsNone(rgb.getbbox())

    def test_sprites_are_not_empty(self):
        for name, w, h, frames in manifest.PICTURES:
            if not name.endswith(".png") or frames == "FONT":
                continue
            fw, fh = (w // 3, h) if frames == "S3" else ((w // frames[0], h // frames[1]) if frames else (w, h))
            cols, rows = (3, 1) if frames == "S3" else (frames or (1, 1))
            im = load(name)
            for r in range(rows):
                for c in range(cols):
                    if "_heads" in name or "_bodies" in name or "_actions" in name:
                        pass
                    with self.subTest(name, frame=(c, r)):
                        a = im.crop((c * fw, r * fh, c * fw + fw, r * fh + fh)).getchannel("A")
                        if name.startswith(("sparkle", "yellow_sparkle", "blink", "bubble", "rainbow")) and c in (0, 9):
                            continue
                        self.assertIsNotNone(a.getbbox(), "frame draws nothing")


class Fonts(unittest.TestCase):
    def test_glyph_boxes(self):
        for name, (boxes, line_h, _, clear_row) in manifest.FONTS.items():
            im = load(name)
            w, h = im.size
            a = im.getchannel("A")
            inside = Image.new("L", im.size, 0)
            d = ImageDraw.Draw(inside)
            self.assertEqual([b[0] for b in boxes], manifest.GLYPH_ORDER, name)
            for ch, left, top, right, bottom in boxes:
                with self.subTest(name, glyph=ch):
                    self.assertTrue(0 <= left < right <= w and 0 <= top < bottom <= h, "box inside the picture")
                    if ch != " ":
                        self.assertGreaterEqual(a.crop((left, top, right, bottom)).getextrema()[1], 128)
                        self.assertEqual(bottom - top, line_h)
                    d.rectangle((left, top, right - 1, bottom - 1), fill=255)
            with self.subTest(name, check="outside the boxes"):
                outside = ImageChops.multiply(a, ImageChops.invert(inside))
                self.assertIsNone(outside.getbbox())
            with self.subTest(name, check="pure white"):
                seen = im.getchannel("A").point(lambda v: 255 if v else 0)
                rgb = Image.composite(im.convert("RGB"), Image.new("RGB", im.size, (255, 255, 255)), seen)
                self.assertEqual(rgb.getextrema(), ((255, 255),) * 3)
            with self.subTest(name, check="space row"):
                self.assertEqual(a.crop((0, clear_row, w, clear_row + 1)).getextrema(), (0, 0))

    def test_check_widths(self):
        # Measured as the game does: glyph widths plus the font's spacing between glyphs.
        for name, spacing, want in (("brcarialbold.png", 1, {"A": 13, "AB": 26, "Hello World": 101}),
                                    ("brcBurweed27.png", 0, {"A": 18, "AB": 31, "Hello World": 126})):
            boxes = {b[0]: b for b in manifest.FONTS[name][0]}
            for text, width in want.items():
                with self.subTest(name, text=text):
                    got = sum(boxes[ch][3] - boxes[ch][1] + spacing for ch in text) - spacing
                    self.assertEqual(got, width)


class Transparency(unittest.TestCase):
    def test_alpha_rules(self):
        for name, rects, inside, outside in manifest.ALPHA_RULES:
            a = load(name).getchannel("A")
            m = Image.new("L", a.size, 0)
            d = ImageDraw.Draw(m)
            for rect in rects:
                with self.subTest(name, rect=rect):
                    self.assertEqual(a.crop(rect).getextrema(), (inside, inside))
                d.rectangle((rect[0], rect[1], rect[2] - 1, rect[3] - 1), fill=255)
            if outside is not None:
                with self.subTest(name, check="outside"):
                    rest = Image.composite(Image.new("L", a.size, outside), a, m)
                    self.assertEqual(rest.getextrema(), (outside, outside))

    def test_rings(self):
        for name, width in manifest.RING_RULES:
            a = load(name).getchannel("A")
            w, h = a.size
            for rect in ((0, 0, w, width), (0, h - width, w, h), (0, 0, width, h), (w - width, 0, w, h)):
                with self.subTest(name, rect=rect):
                    self.assertEqual(a.crop(rect).getextrema(), (255, 255))


class Seams(unittest.TestCase):
    def edge_diff(self, im, a, b):
        diff = ImageChops.difference(im.crop(a), im.crop(b))
        return max(hi for _, hi in diff.getextrema())

    def test_repeating_pieces_join(self):
        cases = []
        for name in ("GreenDlgTileGrid.png", "OrangeDlgTileGrid.png"):
            for t in (1, 4, 7):
                x = 32 * t
                cases.append((name, (x, 0, x + 1, 32), (x + 31, 0, x + 32, 32)))
            for t in (2, 3, 7):
                x = 32 * t
                cases.append((name, (x, 0, x + 32, 1), (x, 31, x + 32, 32)))
        for name in ("LoadColor.png", "StatusBarSliceB.png", "StatusBarSliceR.png"):
            w, h = load(name).size
            cases.append((name, (0, 0, 1, h), (w - 1, 0, w, h)))
        for name, a, b in cases:
            with self.subTest(name, edge=a):
                self.assertLessEqual(self.edge_diff(load(name), a, b), 24)


class Island(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        island = Image.new("RGB", (2048, 2048))
        for r in range(4):
            for c in range(4):
                island.paste(opened(img_path("MapX%dY%d.jpg" % (c, r))).convert("RGB"), (512 * c, 512 * r))
        cls.island = island

    def test_covers_hide_what_they_must(self):
        import island as painter
        for key, (name, frame, (px, py)) in manifest.COVER_PLACES.items():
            with self.subTest(key):
                foot = painter.footprint_mask(key)
                self.assertIsNotNone(foot.getbbox(), "footprint recorded")
                im = load(name)
                if frame is not None:
                    fw = im.width // 4
                    im = im.crop((frame * fw, 0, frame * fw + fw, im.height))
                cover = Image.new("L", foot.size, 0)
                cover.paste(im.getchannel("A"), (px, py))
                opaque = cover.point(lambda v: 255 if v == 255 else 0)
                uncovered = ImageChops.multiply(foot, ImageChops.invert(opaque))
                self.assertIsNone(uncovered.getbbox(), "footprint pixels not under alpha 255")

    def test_jpeg_props_match_the_island(self):
        for name, (x0, y0, x1, y1) in manifest.JPEG_PROPS.items():
            with self.subTest(name):
                prop = opened(img_path(name)).convert("RGB")
                base = self.island.crop((x0, y0, x1, y1))
                ring = Image.new("L", prop.size, 255)
                ImageDraw.Draw(ring).rectangle((3, 3, prop.width - 4, prop.height - 4), fill=0)
                diff = ImageChops.difference(prop, base)
                n = sum(ring.histogram()[255:])
                for ch in diff.split():
                    s = sum(v for v, m in zip(ch.getdata(), ring.getdata()) if m)
                    self.assertLess(s / n, 6)

    def test_overview_miniature(self):
        ov = opened(img_path("overview_bg.jpg")).convert("RGB").crop((190, 62, 610, 482))
        mini = self.island.crop((0, 0, 1680, 1680)).resize((420, 420), Image.BOX)
        diff = ImageChops.difference(ov, mini)
        for ch in diff.split():
            hist = ch.histogram()
            mean = sum(i * v for i, v in enumerate(hist)) / (420 * 420)
            self.assertLess(mean, 10)


def shown(rgb):
    """An 8-bit colour as the game shows it: cut to 5, 6 and 5 bits and widened again."""
    r, g, b = (max(0, min(255, int(c))) for c in rgb)
    return ((r & 0xF8) | (r >> 5), (g & 0xFC) | (g >> 6), (b & 0xF8) | (b >> 5))


_LINEAR = [(c / 255) / 12.92 if c / 255 <= 0.03928 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in range(256)]


def luminance(rgb):
    """WCAG 2's relative luminance of an sRGB colour."""
    r, g, b = (_LINEAR[int(round(c))] for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class Menu(unittest.TestCase):
    """The main menu's captions over its sky and clouds."""
    CAPTION_ROWS = range(5, 86)  # Change Player and the player label
    CLOUDS = (("Cloudfront.png", 1.0, range(10, 60)), ("CloudMiddle.png", 0.7, range(100, 160)),
              ("CloudBack.png", 0.4, range(150, 210)))  # picture, opacity, the tops it is drawn at

    def test_clouds_and_sky_stay_dark_in_the_caption_rows(self):
        # The clouds cross the whole width, so each cloud row is blended over the sky row's
        # brightest channels: the blend only grows with them, so this bounds every place.
        sky = load("bxshtBG.png").convert("RGB")
        brightest = {}
        for y in self.CAPTION_ROWS:
            brightest[y] = tuple(hi for _, hi in sky.crop((0, y, 800, y + 1)).getextrema())
            with self.subTest("bxshtBG.png", row=y):
                self.assertLessEqual(luminance(brightest[y]), 0.2)
        for name, opacity, tops in self.CLOUDS:
            cloud = load(name)
            for cy in range(cloud.height):
                colours = {p for p in cloud.crop((0, cy, cloud.width, cy + 1)).getdata() if p[3]}
                for top in tops:
                    base = brightest.get(top + cy)
                    if base is None or not colours:
                        continue
                    worst = max(luminance(shown([s + (c - s) * p[3] * opacity / 255 for s, c in zip(base, p)]))
                                for p in colours)
                    with self.subTest(name, top=top, row=cy):
                        self.assertLessEqual(worst, 0.2)

    def test_version_label_corner(self):
        # The green version label, interface font at (5, 580), wants 4.5 : 1 over the corner.
        boxes = {b[0]: b for b in manifest.FONTS["brcarialbold.png"][0]}
        width = sum(boxes[ch][3] - boxes[ch][1] + 1 for ch in "Version 1.01") - 1
        corner = load("Boxshtfeat.png").crop((5, 580, 5 + width, 600))
        self.assertEqual(corner.getchannel("A").getextrema(), (255, 255))
        worst = min(contrast((0, 153, 0), p[:3]) for p in set(corner.getdata()))
        self.assertGreaterEqual(worst, 4.5)


class Sounds(unittest.TestCase):
    def test_every_sound(self):
        limit = 10 ** (-1 / 20) * 32768
        for name, lo, hi, kind in manifest.SOUNDS:
            with self.subTest(name):
                with open(snd_path(name), "rb") as f:
                    data = f.read()
                if name.endswith(".wav"):
                    self.assertEqual((data[:4], data[8:12]), (b"RIFF", b"WAVE"))
                else:
                    self.assertEqual(data[:4], b"OggS")
                    i = data.index(b"\x01vorbis")
                    channels, rate = struct.unpack("<BI", data[i + 11:i + 16])
                    self.assertEqual(rate, 44100)
                    self.assertEqual(channels, 2 if kind == "music" else 1)
                rate, ch, width, frames = decode_sound(name)
                self.assertEqual((rate, width), (44100, 2))
                secs = len(frames) / (2 * ch) / rate
                self.assertTrue(lo <= secs <= hi, "%.3f s not in %.1f-%.1f" % (secs, lo, hi))
                self.assertLessEqual(audioop.max(frames, 2), limit, "peak above -1 dBFS")
                if kind in ("ui", "fx") and name not in ("insect.ogg", "wind1.wav"):
                    m = mono(frames, ch)
                    head = m[:int(0.02 * rate) * 2]
                    self.assertGreater(audioop.max(head, 2), 100, "leading silence over 20 ms")

    def test_ambient_loops_fade(self):
        for name in ("ocean.ogg", "creek1.ogg"):
            with self.subTest(name):
                rate, ch, _, frames = decode_sound(name)
                m = mono(frames, ch)
                n = int(0.3 * rate) * 2
                avg = audioop.rms(m, 2)
                for part in (m[:n], m[-n:]):
                    self.assertLessEqual(db(audioop.rms(part, 2)), db(avg) - 10)

    def test_menu_music_joins(self):
        rate, ch, _, frames = decode_sound("menu.ogg")
        m = mono(frames, ch)
        n = int(0.05 * rate) * 2
        first, last = audioop.rms(m[:n], 2), audioop.rms(m[-n:], 2)
        self.assertLess(abs(db(first) - db(last)), 6)
        self.assertGreater(db(first), db(audioop.rms(m, 2)) - 20, "the start is not a fade-in")
        step = abs(audioop.getsample(m, 2, 0) - audioop.getsample(m, 2, len(m) // 2 - 1))
        self.assertLess(step, 4000, "a click where the end meets the start")


def contact_sheet(path):
    cell_w, label_h = 260, 14
    items = []
    for name, w, h, _ in manifest.PICTURES:
        im = opened(img_path(name)).convert("RGBA")
        f = min(1.0, cell_w / w, 260 / h) if w > cell_w or h > 260 else min(3.0, cell_w / w, 200 / h)
        f = max(f, 0.1)
        items.append((name, im.resize((max(1, int(w * f)), max(1, int(h * f))), Image.NEAREST)))
    cols = 8
    rows = []
    for i in range(0, len(items), cols):
        row = items[i:i + cols]
        rows.append((row, max(im.height for _, im in row) + label_h + 6))
    sheet = Image.new("RGBA", (cols * (cell_w + 8), sum(h for _, h in rows)), (250, 248, 240, 255))
    check = Image.new("RGBA", (16, 16), (200, 200, 200, 255))
    ImageDraw.Draw(check).rectangle((0, 0, 7, 7), fill=(160, 160, 160, 255))
    ImageDraw.Draw(check).rectangle((8, 8, 15, 15), fill=(160, 160, 160, 255))
    d = ImageDraw.Draw(sheet)
    y = 0
    for row, h in rows:
        for k, (name, im) in enumerate(row):
            x = k * (cell_w + 8) + 4
            bg = Image.new("RGBA", im.size)
            for yy in range(0, im.height, 16):
                for xx in range(0, im.width, 16):
                    bg.paste(check, (xx, yy))
            bg.alpha_composite(im)
            sheet.paste(bg, (x, y + label_h))
            d.text((x, y + 1), name, fill=(0, 0, 0, 255))
        y += h
    sheet.save(path)


def main():
    global ROOT, SHEET
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--sheet", default=os.path.join(tempfile.gettempdir(), "korubi-contact-sheet.png"))
    a, rest = ap.parse_known_args()
    ROOT = os.path.abspath(a.root)
    if not os.path.isdir(os.path.join(ROOT, "images")):
        sys.exit("no generated data under %s (run tools/generate-data.sh)" % ROOT)
    contact_sheet(a.sheet)
    print("contact sheet: %s" % a.sheet)
    prog = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=1)
    sys.exit(0 if prog.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
