"""The two bitmap fonts: white glyphs on transparent, each inside its compiled-in box."""

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from common import font_path
from manifest import FONTS

SS = 4  # supersampling factor


def _render_glyph(ch, font, baseline, line_h, rounded):
    """Coverage of one glyph (L, supersampled), baseline at row baseline * SS."""
    w = line_h * 3 * SS
    img = Image.new("L", (w, line_h * SS), 0)
    d = ImageDraw.Draw(img)
    d.text((line_h * SS, baseline * SS), ch, font=font, fill=255, anchor="ls")
    if rounded:
        # Blur and re-threshold: corners come out round and the strokes soft, like a brush.
        img = img.filter(ImageFilter.GaussianBlur(SS * 0.7))
        img = img.point(lambda v: 0 if v < 70 else (255 if v > 150 else (v - 70) * 255 // 80))
    return img


def make_font(name):
    boxes, line_h, baseline, clear_row = FONTS[name]
    w, h = {"brcarialbold.png": (727, 40), "brcBurweed27.png": (793, 54)}[name]
    if name == "brcarialbold.png":
        font = ImageFont.truetype(font_path("LiberationSans-Bold.ttf"), 18 * SS)
        rounded, pad = False, 0
    else:
        font = ImageFont.truetype(font_path("DejaVuSans-Bold.ttf"), 22 * SS)
        rounded, pad = True, 1
    alpha = Image.new("L", (w, h), 0)
    for ch, left, top, right, bottom in boxes:
        if ch == " ":
            continue
        cov = _render_glyph(ch, font, baseline, line_h, rounded)
        bbox = cov.getbbox()
        if not bbox:
            continue
        ink = cov.crop((bbox[0], 0, bbox[2], cov.height))
        room = (right - left - 2 * pad) * SS
        if name == "brcarialbold.png":
            room = (right - left) * SS
        if ink.width > room:
            ink = ink.resize((room, ink.height), Image.LANCZOS)
        small_w = max(1, (ink.width + SS - 1) // SS)
        canvas = Image.new("L", (small_w * SS, ink.height), 0)
        canvas.paste(ink, ((small_w * SS - ink.width) // 2, 0))
        small = canvas.resize((small_w, line_h), Image.BOX)
        # Boost the coverage a little so thin strokes stay crisp after 16-bit blending.
        small = small.point(lambda v: min(255, v * 5 // 4))
        x = left + (right - left - small_w) // 2
        # Descenders stop one row above the row the space glyph is cut from.
        small = small.crop((0, 0, small_w, line_h - 1))
        cell = Image.new("L", (right - left, line_h - 1), 0)
        cell.paste(small, (x - left, 0))
        alpha.paste(cell, (left, top))
    out = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    out.putalpha(alpha)
    return out


def build(name):
    return {name: make_font(name)}
