"""Interface pieces: dialog frame tiles, buttons, meters, sliders, logos and clouds."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from common import PAL, Canvas, font_path, glow, rng, shade, soft, vgradient

OUT = PAL["outline"]
GROUPS = ["dialogs", "buttons", "menu", "controls", "meters", "logos", "clouds"]


# ---- dialog frames -------------------------------------------------------------------
def frame_tiles(style):
    """Nine 32-px pieces cut from one 96 x 96 frame drawn as a whole."""
    S = 96
    green = style == "green"
    centre = PAL["green_ui"] if green else PAL["orange_ui"]
    rod = (150, 178, 72) if green else (214, 196, 164)
    rod_dark = (86, 110, 36) if green else (150, 128, 96)
    rod_light = (206, 226, 130) if green else (240, 230, 206)
    c = Canvas(S, S, 4)
    band = 10
    # Centre fill.
    c.rect((band - 1, band - 1, S - band + 1, S - band + 1), centre)
    # Rods along each side, drawn as flat bands so that every edge piece repeats cleanly.
    def hrod(y):
        c.rect((2, y, S - 2, y + band - 2), rod_dark)
        c.rect((2, y + 1, S - 2, y + band - 4), rod)
        c.rect((2, y + 2, S - 2, y + 3.5), rod_light)

    def vrod(x):
        c.rect((x, 2, x + band - 2, S - 2), rod_dark)
        c.rect((x + 1, 2, x + band - 4, S - 2), rod)
        c.rect((x + 2, 2, x + 3.5, S - 2), rod_light)
    hrod(1)
    hrod(S - band + 1)
    vrod(1)
    vrod(S - band + 1)
    # Nodes (bamboo) or rope lashings (driftwood) at the middle of every edge piece.
    for k in range(3):
        m = 16 + 32 * k
        for (x0, y0, x1, y1) in ((m - 1, 1, m + 1, band - 1), (m - 1, S - band + 1, m + 1, S - 1),
                                 (1, m - 1, band - 1, m + 1), (S - band + 1, m - 1, S - 1, m + 1)):
            c.rect((x0, y0, x1, y1), rod_dark if green else PAL["rope_dark"])
    # Corner bindings: leaves (green) or rope knots (orange).
    for cx, cy in ((6, 6), (S - 6, 6), (6, S - 6), (S - 6, S - 6)):
        if green:
            for ang in (0, 90, 180, 270):
                a = math.radians(ang + 45)
                tip = (cx + 8 * math.cos(a), cy + 8 * math.sin(a))
                c.poly([(cx, cy), (cx + 4 * math.cos(a + 0.9), cy + 4 * math.sin(a + 0.9)), tip,
                        (cx + 4 * math.cos(a - 0.9), cy + 4 * math.sin(a - 0.9))], PAL["leaf_light"], OUT, 0.6)
            c.circle((cx, cy), 3, PAL["leaf_dark"])
        else:
            c.circle((cx, cy), 5.5, PAL["rope"])
            c.d.arc([(cx - 5) * 4, (cy - 5) * 4, (cx + 5) * 4, (cy + 5) * 4], 200, 340,
                    fill=PAL["rope_dark"], width=4)
            c.line([(cx - 4, cy + 1), (cx + 4, cy - 1)], PAL["rope_dark"], 1)
    img = c.result()
    # Thin dark line where the frame meets the centre.
    d = ImageDraw.Draw(img)
    d.rectangle((band - 1, band - 1, S - band, S - band), outline=shade(centre, -0.4) + (255,))
    # Fill the centre tile exactly with the flat colour (fully opaque and seamless).
    inner = Image.new("RGBA", (32, 32), centre + (255,))
    img.paste(inner, (32, 32))
    order = [(2, 0), (1, 0), (2, 1), (0, 1), (1, 2), (0, 2), (2, 2), (1, 1), (0, 0)]
    out = Image.new("RGBA", (288, 32), (0, 0, 0, 0))
    for i, (tx, ty) in enumerate(order):
        out.paste(img.crop((tx * 32, ty * 32, tx * 32 + 32, ty * 32 + 32)), (i * 32, 0))
    return out


# ---- buttons -------------------------------------------------------------------------
def plank(w, h, state, base=PAL["wood_light"], radius=6, seed="plank"):
    """One frame of a plank button. The last column stays empty (never drawn)."""
    c = Canvas(w, h, 4)
    r = rng(seed)
    col = base
    if state == 1:
        col = shade(base, 0.12)
    elif state == 2:
        col = shade(base, -0.14)
    x0, y0, x1, y1 = 1.5, 1.5, w - 2.5, h - 1.5
    if state == 1:
        c.rect((x0 - 1, y0 - 1, x1 + 1, y1 + 1), (255, 200, 90, 160), None, 1, radius + 1)
    c.rect((x0, y0, x1, y1), col, OUT, 1.1, radius)
    if state != 2:
        c.rect((x0 + 2, y0 + 1.5, x1 - 2, y0 + 3), shade(col, 0.3), None, 1, 1)
        c.rect((x0 + 2, y1 - 3, x1 - 2, y1 - 1.5), shade(col, -0.22), None, 1, 1)
    else:
        c.rect((x0 + 1.5, y0 + 1, x1 - 1.5, y0 + 3.5), shade(col, -0.3), None, 1, 1)
    for k in range(3):
        y = y0 + (y1 - y0) * (0.3 + 0.22 * k) + r.uniform(-1, 1)
        xa, xb = x0 + r.uniform(6, 14), x1 - r.uniform(6, 14)
        c.line([(xa, y), (xb, y + r.uniform(-0.6, 0.6))], shade(col, -0.12), 0.7)
    for x in (x0 + 5, x1 - 5):
        c.circle((x, (y0 + y1) / 2), 1.4, shade(col, -0.45))
    return c.result()


def strip3(frames):
    w, h = frames[0].size
    out = Image.new("RGBA", (w * 3, h), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        out.paste(f, (i * w, 0))
    return out


def button_strip(w, h, **kw):
    return strip3([plank(w, h, s, **kw) for s in range(3)])


def tablet(w, h, state):
    """A carved wooden tablet for the village panel's buttons."""
    c = Canvas(w, h, 4)
    col = [PAL["wood"], shade(PAL["wood"], 0.14), shade(PAL["wood"], -0.15)][state]
    if state == 1:
        c.rect((0.5, 0.5, w - 1.5, h - 0.5), (255, 200, 90, 150), None, 1, 8)
    c.rect((1.5, 1.5, w - 2.5, h - 1.5), shade(col, -0.3), OUT, 1.1, 7)
    off = 1 if state == 2 else 0
    c.rect((4 + off, 4 + off, w - 5 + off, h - 4 + off * 0.5), col, None, 1, 5)
    c.rect((6 + off, 6 + off, w - 7, h - 6), shade(col, 0.2 if state != 2 else -0.05), None, 1, 4)
    for x in (4, w - 6):
        for y in (4, h - 5):
            c.circle((x + 0.5, y + 0.5), 1.2, (90, 60, 30))
    return c.result()


def arrow_button(w, h, state, left):
    c = Canvas(w, h, 4)
    col = [PAL["wood_light"], shade(PAL["wood_light"], 0.14), shade(PAL["wood_light"], -0.16)][state]
    off = 1.5 if state == 2 else 0
    pts = [(4 + off, h / 2 + off), (18 + off, 4 + off), (18 + off, 11 + off), (w - 4 + off, 11 + off),
           (w - 4 + off, h - 11 + off), (18 + off, h - 11 + off), (18 + off, h - 4 + off)]
    if not left:
        pts = [(w - 1 - x + off * 2, y) for x, y in pts]
    c.poly(pts, col, OUT, 1.1)
    inner = [((x - w / 2) * 0.7 + w / 2, (y - h / 2) * 0.55 + h / 2 - 1) for x, y in pts]
    c.poly(inner, shade(col, 0.2))
    img = c.result()
    if state == 1:
        img = glow(img, 1.5, (255, 200, 90), 1.2)
    return img


def round_plank(w, h, state):
    c = Canvas(w, h, 4)
    col = [PAL["wood_light"], shade(PAL["wood_light"], 0.14), shade(PAL["wood_light"], -0.16)][state]
    if state == 1:
        c.ellipse((1, 0.5, w - 2, h - 0.5), (255, 200, 90, 160))
    c.ellipse((2.5, 1.5, w - 3.5, h - 1.5), col, OUT, 1.1)
    if state != 2:
        c.ellipse((7, 4, w - 12, 10), shade(col, 0.3))
    else:
        c.ellipse((5, 3, w - 7, 9), shade(col, -0.2))
    return c.result()


def menu_plate(state):
    w, h = 120, 30
    c = Canvas(w, h, 4)
    alpha = [90, 130, 150][state]
    col = (30, 20, 12, alpha) if state == 0 else (60, 40, 20, alpha)
    c.rect((1.5, 1.5, w - 2.5, h - 1.5), col, None, 1, 12)
    img = c.result()
    if state:
        # An ember-orange rim, no brighter than relative luminance 0.2: "Change Player"
        # overhangs the plate, so its green caption crosses the rim's ends.
        rim = Canvas(w, h, 4)
        rim.d.rounded_rectangle([1.5 * 4, 1.5 * 4, (w - 2.5) * 4, (h - 1.5) * 4], radius=48,
                                outline=(190, 84, 40, 230), width=6)
        img.alpha_composite(glow(rim.result(), 1.5, (170, 70, 30), 1.0))
    return img


# ---- controls ------------------------------------------------------------------------
def radio(selected):
    c = Canvas(32, 32, 4)
    c.ellipse((3, 3, 29, 29), PAL["wood_light"], OUT, 1.2)
    c.ellipse((6, 5, 22, 14), shade(PAL["wood_light"], 0.3))
    c.ellipse((9, 9, 23, 23), shade(PAL["wood_light"], -0.25), OUT, 0.8)
    if selected:
        c.ellipse((10, 10, 22, 22), (80, 230, 80))
        c.ellipse((12, 12, 17, 16), (200, 255, 180))
        return glow(c.result(), 1.5, (120, 255, 120), 0.8)
    return c.result()


def slider():
    c = Canvas(270, 32, 4)
    c.rect((2, 9, 267, 23), PAL["bamboo"], OUT, 1.2, 6)
    c.rect((6, 13, 263, 19), shade(PAL["bamboo"], -0.45), None, 1, 3)
    c.rect((4, 10.5, 265, 12), shade(PAL["bamboo"], 0.35), None, 1, 1)
    for x in range(30, 260, 60):
        c.rect((x - 1, 9, x + 1, 23), PAL["bamboo_dark"])
    return c.result()


def handle():
    c = Canvas(22, 32, 4)
    c.rect((2, 2, 20, 30), PAL["wood"], OUT, 1.2, 5)
    c.rect((4, 4, 12, 28), shade(PAL["wood"], 0.25), None, 1, 3)
    for y in (11, 16, 21):
        c.line([(6, y), (16, y)], PAL["wood_deep"], 1.2)
    return c.result()


def checkmark():
    c = Canvas(32, 30, 4)
    pts = [(3, 16), (9, 11), (13, 17), (26, 2), (31, 7), (13, 28)]
    c.poly(pts, (60, 200, 60), (20, 80, 20), 1.3)
    c.poly([(6, 16), (9, 13.5), (13, 19.5), (26, 5)], (150, 240, 130))
    return c.result()


# ---- meters --------------------------------------------------------------------------
def bar_slice(base, light):
    img = Image.new("RGBA", (16, 18))
    col = vgradient((16, 18), [(0, light), (0.2, shade(base, 0.2)), (0.6, base), (1, shade(base, -0.4))])
    img.paste(col)
    d = ImageDraw.Draw(img)
    d.line([(0, 1), (15, 1)], fill=light + (255,))
    img.putalpha(255)
    return img


def health_bulb():
    c = Canvas(45, 30, 4)
    c.rect((26, 6, 45, 24), (150, 30, 30), OUT, 1)
    c.ellipse((2, 1, 32, 29), (196, 36, 36), OUT, 1.3)
    c.ellipse((6, 4, 20, 12), (240, 140, 140))
    # The heart.
    c.circle((14, 13), 4, (255, 220, 220))
    c.circle((21, 13), 4, (255, 220, 220))
    c.poly([(10.5, 15), (24.5, 15), (17.5, 23)], (255, 220, 220))
    img = c.result()
    # The right side opens into the bar: plain opaque red at the last columns.
    d = ImageDraw.Draw(img)
    d.rectangle((40, 6, 44, 23), fill=(170, 32, 32, 255))
    return img


def bamboo_meter():
    img = Image.new("RGBA", (320, 32), (0, 0, 0, 0))
    c = Canvas(320, 32, 4)
    c.rect((0, 0, 320, 32), PAL["bamboo_dark"])
    c.rect((1, 1, 319, 31), PAL["bamboo"])
    c.rect((2, 2, 318, 5), PAL["bamboo_light"])
    c.rect((2, 28, 318, 30), shade(PAL["bamboo"], -0.3))
    for x in (3, 313):
        c.rect((x, 0, x + 4, 32), PAL["rope"])
        for y in range(2, 32, 4):
            c.line([(x, y), (x + 4, y + 2)], PAL["rope_dark"], 0.8)
    img = c.result()
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 319, 31), outline=PAL["wood_deep"] + (255,), width=2)
    d.rectangle((6, 4, 313, 28), outline=PAL["bamboo_dark"] + (255,))
    d.rectangle((7, 5, 312, 27), fill=(0, 0, 0, 0))
    return img


def load_color():
    g = vgradient((8, 32), [(0, (220, 140, 40)), (0.3, (170, 230, 60)), (0.5, (200, 255, 110)),
                            (0.7, (170, 230, 60)), (1, (220, 140, 40))])
    img = g.convert("RGBA")
    return img


# ---- logos ---------------------------------------------------------------------------
def lettering(text, size, fill, outline, width_px, height_px, stroke=3, font="DejaVuSans-Bold.ttf"):
    f = ImageFont.truetype(font_path(font), size * 4)
    img = Image.new("RGBA", (width_px * 4, height_px * 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.text((width_px * 2, height_px * 2), text, font=f, fill=fill, anchor="mm", stroke_width=stroke * 4,
           stroke_fill=outline)
    return img.convert("RGBa").resize((width_px, height_px), Image.BOX).convert("RGBA")


def logo1():
    w, h = 290, 140
    c = Canvas(w, h, 4)
    # A carved wooden sign with leaves at its corners.
    c.rect((10, 30, 280, 124), PAL["wood"], OUT, 1.5, 16)
    c.rect((16, 36, 274, 118), shade(PAL["wood"], 0.15), None, 1, 12)
    for x, side in ((22, -1), (268, 1)):
        for ang in (-100, -60, -20):
            a = math.radians(ang if side > 0 else 180 - ang)
            c.line([(x, 36), (x + 28 * math.cos(a), 36 + 22 * math.sin(a))], PAL["leaf"], 6, OUT, 1)
        c.circle((x, 36), 5, PAL["wood_dark"])
    img = c.result()
    txt = lettering("Korubi", 58, (250, 214, 100), (90, 46, 16), w, h, 3)
    img.alpha_composite(txt, (0, 6))
    return img


def brc_logo():
    w, h = 160, 90
    c = Canvas(w, h, 4)
    c.ellipse((6, 6, 84, 84), (40, 110, 150), OUT, 1.5)
    c.circle((45, 36), 14, (250, 200, 70))
    for k in range(3):
        y = 52 + k * 8
        c.line([(14 + k * 3, y), (30, y - 4), (45, y), (60, y - 4), (76 - k * 3, y)], (220, 240, 250), 2.5)
    img = c.result()
    t1 = lettering("SUNNY", 15, (250, 240, 220), (40, 30, 20), 80, 30, 2)
    t2 = lettering("SHORE", 15, (250, 240, 220), (40, 30, 20), 80, 30, 2)
    img.alpha_composite(t1, (80, 18))
    img.alpha_composite(t2, (80, 42))
    return img


def edition1():
    w, h = 160, 90
    c = Canvas(w, h, 4)
    # A ribbon with a palm.
    c.poly([(4, 50), (156, 50), (146, 64), (156, 78), (4, 78), (14, 64)], (196, 52, 40), OUT, 1.2)
    c.line([(80, 52), (76, 18)], PAL["wood"], 4, OUT, 0.8)
    for ang in (-160, -120, -60, -20, -90):
        a = math.radians(ang)
        c.line([(76, 16), (76 + 26 * math.cos(a) * 1.2, 16 + 20 * math.sin(a) + 14)], PAL["leaf"], 4, OUT, 0.8)
    img = c.result()
    img.alpha_composite(lettering("Island Edition", 11, (255, 240, 220), (90, 20, 10), w, 30, 1), (0, 49))
    return img


def edition2():
    w, h = 260, 90
    c = Canvas(w, h, 4)
    c.rect((6, 24, 254, 70), (60, 130, 150), OUT, 1.2, 10)
    c.poly([(6, 34), (-2 + 6, 47), (6, 60)], (40, 100, 120))
    # A shell.
    cx, cy = 40, 47
    for k in range(7):
        a = math.radians(200 + k * 20)
        c.line([(cx, cy + 14), (cx + 18 * math.cos(a), cy + 14 + 24 * math.sin(a))], (250, 214, 170), 4, OUT, 0.6)
    c.ellipse((cx - 6, cy + 8, cx + 6, cy + 16), (240, 200, 160), OUT, 0.8)
    img = c.result()
    img.alpha_composite(lettering("Castaway Tales", 20, (255, 246, 220), (20, 60, 70), 200, 50, 2), (56, 22))
    return img


# Dusk clouds: violet-grey bodies, darker at the top, with a faint rosy rim along the
# underside the low sun lights. The menu draws them behind its captions, so no colour of a
# cloud is brighter than relative luminance 0.2 (the menu test checks it over the sky).
DUSK_CLOUDS = {  # name: (size, seed, top, body, rim, alpha)
    "CloudBack.png": ((200, 60), "cb", (92, 80, 112), (118, 94, 124), (158, 102, 120), 200),
    "CloudMiddle.png": ((220, 70), "cm", (84, 74, 106), (110, 92, 124), (156, 98, 118), 230),
    "Cloudfront.png": ((250, 80), "cf", (74, 66, 98), (102, 90, 122), (156, 96, 116), 255),
}


def cloud(w, h, seed, top, body, rim, alpha):
    r = rng(seed)
    c = Canvas(w, h, 2)
    for _ in range(14):
        x, y = r.uniform(w * 0.2, w * 0.8), r.uniform(h * 0.4, h * 0.62)
        rx, ry = r.uniform(w * 0.1, w * 0.2), r.uniform(h * 0.18, h * 0.3)
        c.ellipse((x - rx, y - ry, x + rx, y + ry), (255, 255, 255, alpha))
    c.ellipse((w * 0.08, h * 0.5, w * 0.92, h * 0.85), (255, 255, 255, alpha))
    shape = c.result().getchannel("A")
    # The body shades from the darker top down to the lit underside.
    img = Image.new("RGBA", (w, h))
    for y in range(h):
        t = min(1.0, max(0.0, (y - h * 0.2) / (h * 0.6)))
        ImageDraw.Draw(img).line([(0, y), (w, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, body)))
    # The rim: the shape's lower edge, where the shape ends within a few pixels below.
    raised = ImageChops.offset(shape, 0, -4)
    edge = ImageChops.subtract(shape, raised).filter(ImageFilter.GaussianBlur(1.2))
    rosy = Image.new("RGBA", (w, h), rim + (0,))
    rosy.putalpha(edge)
    img.alpha_composite(rosy)
    img.putalpha(shape)
    img = soft(img, 2)
    # Keep the outer pixels clear so the soft edge never ends in a line.
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rectangle((2, 2, w - 3, h - 3), fill=255)
    img.putalpha(ImageChops.multiply(img.getchannel("A"), m))
    return img


def build(group):
    if group == "dialogs":
        return {"GreenDlgTileGrid.png": frame_tiles("green"), "OrangeDlgTileGrid.png": frame_tiles("orange")}
    if group == "buttons":
        return {"main_wide_button2.png": button_strip(128, 32, seed="wide"),
                "ultra_wide_button.png": button_strip(400, 36, radius=8, seed="ultra"),
                "research_button.png": button_strip(64, 30, radius=5, seed="research"),
                "info_button.png": strip3([round_plank(40, 30, s) for s in range(3)]),
                "leftarrow.png": strip3([arrow_button(40, 36, s, True) for s in range(3)]),
                "rightarrow.png": strip3([arrow_button(40, 36, s, False) for s in range(3)])}
    if group == "menu":
        out = {"MS_Button_0%d.png" % i: strip3([tablet(110, 38, s) for s in range(3)]) for i in range(1, 5)}
        out["main_detail_button.png"] = strip3([tablet(110, 40, s) for s in range(3)])
        out["empty1.png"] = strip3([menu_plate(s) for s in range(3)])
        return out
    if group == "controls":
        return {"radioblank.png": radio(False), "radioselected.png": radio(True), "WideSlider2.png": slider(),
                "sliderhandle.png": handle(), "checkmark.png": checkmark()}
    if group == "meters":
        return {"StatusBarSliceB.png": bar_slice((50, 110, 210), (170, 210, 255)),
                "StatusBarSliceR.png": bar_slice((200, 36, 36), (255, 160, 150)),
                "healthBarbulb.png": health_bulb(), "BambooMeterFrame1.png": bamboo_meter(),
                "LoadColor.png": load_color()}
    if group == "logos":
        return {"logo1.png": logo1(), "brcLogo.png": brc_logo(), "edition_logo1.png": edition1(),
                "edition_logo2.png": edition2()}
    return {name: cloud(*size, seed, top, body, rim, alpha)
            for name, (size, seed, top, body, rim, alpha) in DUSK_CLOUDS.items()}
