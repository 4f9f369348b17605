"""Island props drawn over the painting, the carried items and the villagers' extras."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import PAL, Canvas, glow, mix, rng, shade, star

OUT = PAL["outline"]
GROUPS = ["buildings", "food", "berries", "places", "covers", "graves", "carry", "villager"]


def shadow_ellipse(c, box, alpha=90):
    c.ellipse(box, (30, 30, 10, alpha))


def leafy(c, r, box, n, cols, outline=(30, 60, 24)):
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        s = r.uniform(4, 7)
        c.ellipse((x - s, y - s * 0.7, x + s, y + s * 0.7), r.choice(cols), outline, 0.7)


# ---- buildings -----------------------------------------------------------------------
def small_hut():
    c = Canvas(160, 140)
    shadow_ellipse(c, (20, 104, 156, 138), 100)
    # Stilts and a platform.
    for x in (34, 62, 98, 126):
        c.rect((x - 3, 96, x + 3, 126), PAL["wood_dark"], OUT, 1)
    c.rect((20, 92, 140, 104), PAL["wood"], OUT, 1.2, 2)
    # Walls of woven cane.
    c.rect((32, 58, 128, 96), (210, 176, 116), OUT, 1.2)
    for x in range(36, 126, 6):
        c.line([(x, 60), (x, 94)], (176, 140, 84), 1)
    # The door facing the viewer, and a small window.
    c.rect((68, 66, 92, 96), (70, 44, 24), OUT, 1, 3)
    c.rect((104, 68, 120, 80), (70, 44, 24), OUT, 1)
    # A ladder.
    c.line([(72, 104), (70, 130)], PAL["wood_dark"], 2)
    c.line([(88, 104), (90, 130)], PAL["wood_dark"], 2)
    for y in (110, 117, 124):
        c.line([(71, y), (89, y)], PAL["wood_dark"], 1.5)
    # A thick thatched roof.
    c.poly([(8, 64), (52, 10), (108, 10), (152, 64), (130, 70), (30, 70)], PAL["thatch"], OUT, 1.5)
    for x in range(14, 150, 7):
        c.line([(x, 66), (52 + (x - 14) * 56 / 136, 14)], PAL["thatch_dark"], 1)
    c.poly([(52, 10), (108, 10), (100, 4), (60, 4)], PAL["thatch_dark"], OUT, 1)
    c.line([(10, 64), (150, 64)], (236, 206, 130), 2)
    return c.result()


def scaffolding():
    c = Canvas(60, 60)
    bam, dark = PAL["bamboo"], PAL["bamboo_dark"]
    for x in (8, 30, 52):
        c.line([(x, 4), (x, 58)], bam, 3, OUT, 0.7)
    for y in (14, 34, 52):
        c.line([(4, y), (56, y)], bam, 3, OUT, 0.7)
    c.line([(8, 52), (30, 14)], dark, 2, OUT, 0.6)
    # Ladder.
    c.line([(40, 58), (44, 10)], PAL["wood"], 2, OUT, 0.5)
    c.line([(47, 58), (51, 10)], PAL["wood"], 2, OUT, 0.5)
    for y in range(16, 56, 7):
        c.line([(41 + (58 - y) * -0.08 + 4, y), (48 + (58 - y) * -0.08 + 4, y)], PAL["wood"], 1.2)
    # Rope bindings and a coil.
    for x in (8, 30, 52):
        for y in (14, 34):
            c.circle((x, y), 2.2, PAL["rope"])
    c.line([(30, 14), (24, 30), (22, 40)], PAL["rope"], 1.2)
    return c.result()


def drum():
    c = Canvas(24, 38)
    shadow_ellipse(c, (2, 30, 24, 38), 90)
    c.rect((4, 6, 20, 34), (150, 92, 50), OUT, 1, 3)
    for y in (12, 20, 28):
        c.line([(4, y), (20, y)], (110, 64, 34), 1)
    c.ellipse((3, 3, 21, 10), (226, 204, 160), OUT, 1)
    c.line([(6, 10), (10, 33)], PAL["rope"], 0.8)
    c.line([(18, 10), (14, 33)], PAL["rope"], 0.8)
    return c.result()


# ---- food ----------------------------------------------------------------------------
def fruit_pile(w, h, n, seed, fish=False):
    """A heaped mound of fruit, roots and (for the larger piles) fish on a mat."""
    c = Canvas(w, h)
    r = rng(seed)
    shadow_ellipse(c, (2, h - 20, w - 1, h - 2), 110)
    c.ellipse((4, h - 22, w - 4, h - 6), PAL["rope"], OUT, 1)
    items = []
    cx, base = w / 2, h - 14
    top = 18 if h > 80 else 26
    for i in range(n):
        x = r.uniform(10, w - 10)
        # Higher in the middle: a rounded heap.
        k = 1 - ((x - cx) / (w / 2 - 8)) ** 2
        y = base - r.uniform(0, 1) ** 0.7 * max(0.0, k) * (base - top)
        items.append((y, x, r.choice(["mango", "coconut", "banana", "root", "root", "mango"])))
    if fish:
        items += [(base + 2, 24, "fish"), (base, w - 26, "fish")]
    for y, x, kind in sorted(items):
        if kind == "mango":
            c.ellipse((x - 6, y - 5, x + 6, y + 5), (240, 150, 40), OUT, 0.8)
            c.circle((x - 2, y - 2), 1.6, (252, 210, 110))
        elif kind == "coconut":
            c.ellipse((x - 6, y - 6, x + 6, y + 6), (120, 76, 40), OUT, 0.8)
            c.circle((x - 2, y - 2), 1.2, (170, 120, 70))
        elif kind == "banana":
            c.line([(x - 7, y - 2), (x, y + 3), (x + 7, y - 2)], (250, 214, 70), 3.5, OUT, 0.7)
        elif kind == "root":
            c.ellipse((x - 7, y - 4, x + 7, y + 4), (190, 120, 150), OUT, 0.8)
            c.line([(x - 4, y - 3), (x - 6, y - 9)], PAL["leaf"], 1.5)
        else:
            c.poly([(x - 12, y), (x + 6, y - 5), (x + 12, y), (x + 6, y + 5)], (150, 170, 190), OUT, 0.8)
            c.poly([(x + 10, y), (x + 16, y - 5), (x + 16, y + 5)], (130, 150, 170), OUT, 0.8)
            c.circle((x - 8, y - 1), 1, (20, 20, 30))
    return c.result()


def stool_food():
    c = Canvas(50, 50)
    shadow_ellipse(c, (6, 38, 48, 50), 90)
    for x in (12, 38):
        c.rect((x - 2, 30, x + 2, 46), PAL["wood_dark"], OUT, 0.8)
    c.rect((6, 26, 44, 32), PAL["wood"], OUT, 1, 2)
    c.poly([(9, 14), (41, 14), (37, 28), (13, 28)], PAL["rope"], OUT, 1)
    for y in (18, 23):
        c.line([(11, y), (39, y)], PAL["rope_dark"], 0.8)
    c.circle((19, 12), 5, (240, 150, 40))
    c.circle((30, 11), 5, (196, 52, 40))
    c.circle((25, 7), 4.5, (250, 214, 70))
    return c.result()


def berry(i):
    c = Canvas(60, 55)
    r = rng("berry%d" % i)
    leafy(c, r, (8, 8, 52, 46), 14, [PAL["leaf"], PAL["leaf_dark"], PAL["leaf_light"]])
    cols = [(176, 30, 70), (140, 30, 96), (200, 44, 60)]
    for _ in range(16 + i % 4):
        x, y = r.uniform(12, 48), r.uniform(12, 44)
        c.circle((x, y), 3.4, (60, 10, 30))
        c.circle((x, y), 2.7, r.choice(cols))
        c.circle((x - 0.9, y - 0.9), 0.9, (255, 190, 200))
    return c.result()


# ---- places --------------------------------------------------------------------------
def debris():
    img = Image.new("RGBA", (240, 45), (0, 0, 0, 0))
    # 0 broken planks
    c = Canvas(60, 45)
    shadow_ellipse(c, (6, 28, 58, 42))
    c.poly([(6, 22), (44, 12), (48, 19), (10, 30)], PAL["wood"], OUT, 1)
    c.poly([(14, 34), (52, 26), (54, 32), (16, 40)], PAL["wood_light"], OUT, 1)
    c.poly([(44, 12), (50, 8), (48, 19)], PAL["wood"], OUT, 0.8)
    for x, y in ((20, 24), (34, 30)):
        c.circle((x, y), 1, (60, 50, 40))
    img.paste(c.result(), (0, 0))
    # 1 a split crate
    c = Canvas(60, 45)
    shadow_ellipse(c, (8, 30, 56, 44))
    c.rect((12, 12, 44, 38), PAL["wood"], OUT, 1)
    c.poly([(12, 12), (26, 4), (58, 4), (44, 12)], PAL["wood_light"], OUT, 1)
    c.poly([(44, 12), (58, 4), (58, 28), (44, 38)], PAL["wood_dark"], OUT, 1)
    c.line([(14, 25), (42, 25)], PAL["wood_dark"], 1.5)
    c.line([(24, 14), (30, 38)], OUT, 1)
    img.paste(c.result(), (60, 0))
    # 2 a heap of planks and rubble: solid over its middle, so it can cover the well.
    c = Canvas(60, 45)
    c.ellipse((2, 2, 58, 44), (120, 104, 86), OUT, 1)
    r = rng("debris2")
    for _ in range(9):
        x, y = r.uniform(8, 46), r.uniform(8, 34)
        c.ellipse((x, y, x + r.uniform(7, 12), y + r.uniform(5, 9)), (156, 146, 132), OUT, 0.7)
    c.poly([(4, 18), (50, 8), (54, 14), (8, 25)], PAL["wood"], OUT, 1)
    c.poly([(10, 34), (56, 26), (57, 32), (12, 40)], PAL["wood_light"], OUT, 1)
    c.poly([(22, 4), (30, 2), (40, 40), (32, 42)], PAL["wood_dark"], OUT, 1)
    img.paste(c.result(), (120, 0))
    # 3 a barrel with torn sail cloth
    c = Canvas(60, 45)
    shadow_ellipse(c, (6, 30, 58, 44))
    c.poly([(4, 30), (26, 22), (40, 36), (12, 42)], (236, 226, 200), OUT, 1)
    c.rect((28, 8, 50, 38), (150, 96, 52), OUT, 1, 4)
    for y in (14, 30):
        c.line([(28, y), (50, y)], (90, 80, 70), 1.5)
    c.ellipse((28, 5, 50, 12), (180, 126, 74), OUT, 1)
    img.paste(c.result(), (180, 0))
    return img


def crops():
    img = Image.new("RGBA", (60, 45), (0, 0, 0, 0))
    c = Canvas(30, 45)
    shadow_ellipse(c, (6, 38, 26, 44))
    c.line([(15, 42), (15, 6)], (90, 150, 60), 2, OUT, 0.6)
    for y, d in ((32, -1), (26, 1), (20, -1), (14, 1)):
        c.poly([(15, y), (15 + d * 11, y - 5), (15 + d * 4, y - 1)], PAL["leaf"], OUT, 0.6)
    c.ellipse((12, 2, 18, 10), (236, 200, 80), OUT, 0.6)
    img.paste(c.result(), (0, 0))
    c = Canvas(30, 45)
    shadow_ellipse(c, (4, 36, 28, 44))
    r = rng("crop1")
    leafy(c, r, (6, 22, 24, 38), 9, [PAL["leaf"], PAL["leaf_light"]])
    c.ellipse((9, 34, 21, 42), (190, 120, 150), OUT, 0.7)
    img.paste(c.result(), (30, 0))
    return img


def tools2():
    c = Canvas(50, 60)
    shadow_ellipse(c, (4, 48, 48, 58))
    # A balance on a post.
    c.line([(25, 50), (25, 12)], PAL["wood_dark"], 2.5, OUT, 0.6)
    c.line([(8, 14), (42, 14)], PAL["wood"], 2, OUT, 0.6)
    for x in (10, 40):
        c.line([(x, 14), (x - 4, 26)], PAL["rope"], 0.7)
        c.line([(x, 14), (x + 4, 26)], PAL["rope"], 0.7)
        c.ellipse((x - 6, 24, x + 6, 29), PAL["wood_light"], OUT, 0.7)
    # Knotted cords and a clay tablet.
    c.line([(4, 36), (16, 48)], PAL["rope"], 1.2)
    for t in (0.3, 0.6, 0.9):
        c.circle((4 + 12 * t, 36 + 12 * t), 1.4, PAL["rope_dark"])
    c.rect((30, 38, 46, 52), (196, 140, 96), OUT, 0.8, 2)
    for y in (42, 46):
        c.line([(33, y), (43, y)], (140, 90, 60), 0.7)
    return c.result()


def tools3():
    c = Canvas(50, 60)
    shadow_ellipse(c, (4, 48, 48, 58))
    # A tripod with a sighting tube and a ring.
    c.line([(25, 30), (10, 54)], PAL["wood_dark"], 2, OUT, 0.6)
    c.line([(25, 30), (40, 54)], PAL["wood_dark"], 2, OUT, 0.6)
    c.line([(25, 30), (25, 54)], PAL["wood_dark"], 2, OUT, 0.6)
    c.line([(12, 36), (40, 10)], PAL["bamboo"], 4.5, OUT, 0.8)
    c.d.ellipse([14 * 4, 8 * 4, 38 * 4, 32 * 4], outline=(210, 170, 70, 255), width=6)
    c.poly(star(42, 6, 4.5, 1.6, 4), (255, 240, 140))
    return c.result()


def blockage():
    c = Canvas(130, 80)
    r = rng("blockage")
    # Driftwood logs jammed across.
    c.line([(6, 40), (124, 30)], (160, 136, 110), 7, OUT, 1)
    c.line([(10, 62), (118, 56)], (180, 156, 126), 6, OUT, 1)
    for _ in range(22):
        x, y = r.uniform(10, 120), r.uniform(10, 70)
        s = r.uniform(7, 14)
        col = mix((130, 124, 114), (170, 162, 150), r.random())
        c.ellipse((x - s, y - s * 0.8, x + s, y + s * 0.8), col, OUT, 1)
        c.circle((x - s * 0.35, y - s * 0.35), s * 0.3, shade(col, 0.3))
    c.line([(30, 20), (60, 70)], (150, 120, 90), 5, OUT, 1)
    return c.result()


def farm_after():
    c = Canvas(410, 160, 2)
    # Tilled furrows over the field (356-712 x 1217-1307 in the world = 45-401 x 66-156 here).
    c.rect((44, 64, 402, 158), (132, 92, 56), OUT, 1, 12)
    for y in range(70, 154, 8):
        c.line([(50, y), (396, y)], (104, 70, 40), 2.5)
        c.line([(50, y + 3), (396, y + 3)], (160, 118, 76), 1.5)
    # A low stick fence along the top and the sides.
    for x in range(46, 404, 18):
        c.line([(x, 50), (x, 68)], PAL["wood_dark"], 2, OUT, 0.6)
    c.line([(44, 56), (404, 56)], PAL["wood"], 2, OUT, 0.5)
    c.line([(44, 63), (404, 63)], PAL["wood"], 1.5)
    for x in (44, 402):
        c.line([(x, 56), (x, 154)], PAL["wood"], 2, OUT, 0.5)
    return c.result()


def tchest():
    c = Canvas(70, 55)
    shadow_ellipse(c, (4, 40, 68, 54), 100)
    c.poly([(10, 8), (56, 8), (60, 22), (6, 22)], (140, 80, 40), OUT, 1)  # open lid
    c.rect((8, 22, 58, 46), (160, 96, 46), OUT, 1.2, 2)
    for x in (10, 32, 56):
        c.rect((x - 2, 22, x + 2, 46), (220, 180, 70), OUT, 0.6)
    r = rng("gold")
    for _ in range(16):
        x, y = r.uniform(12, 54), r.uniform(16, 26)
        c.ellipse((x - 3, y - 2, x + 3, y + 2), (250, 210, 70), (150, 100, 20), 0.5)
    for x, y in ((60, 44), (64, 48), (14, 48)):
        c.ellipse((x - 3, y - 2, x + 3, y + 2), (250, 210, 70), (150, 100, 20), 0.5)
    for x, y in ((24, 14), (40, 15), (48, 18)):
        c.circle((x, y), 2.4, (246, 244, 236))
    return c.result()


# ---- the covers ----------------------------------------------------------------------
def boulder():
    c = Canvas(190, 115, 2)
    # A huge round boulder with a flat base, opaque over the cave mouth behind it.
    c.ellipse((12, 2, 178, 114), (120, 112, 102), OUT, 1.5)
    c.ellipse((18, 6, 160, 100), (146, 138, 126))
    c.ellipse((40, 14, 100, 50), (176, 168, 154))
    c.ellipse((54, 20, 80, 34), (198, 190, 176))
    r = rng("boulder")
    for _ in range(10):
        x, y = r.uniform(40, 150), r.uniform(30, 95)
        c.line([(x, y), (x + r.uniform(-12, 12), y + r.uniform(4, 12))], (96, 88, 80), 1.2)
    c.ellipse((130, 70, 176, 108), (104, 96, 88))
    return c.result()


def idol_uncarved():
    c = Canvas(100, 145, 2)
    c.poly([(2, 22), (16, 2), (50, 0), (86, 2), (99, 24), (99, 145), (1, 145), (0, 60)],
           (134, 124, 114), OUT, 1.5)
    c.poly([(16, 40), (28, 12), (60, 6), (82, 26), (84, 70), (60, 60), (30, 64)], (162, 152, 140))
    c.ellipse((30, 12, 56, 30), (192, 184, 170))
    # Glittering veins.
    for pts in ([(20, 90), (44, 76), (60, 96), (86, 86)], [(14, 120), (40, 110), (70, 128)],
                [(60, 30), (70, 50), (66, 70)]):
        c.line(pts, (236, 214, 120), 1.5)
    for x, y in ((44, 76), (70, 50), (40, 110)):
        c.poly(star(x, y, 4, 1.2, 4), (255, 250, 200))
    return c.result()


def garden_restored():
    w, h = 305, 295
    c = Canvas(w, h, 2)
    r = rng("garden")
    # Lush ground, opaque over the patch (18-233 x 57-292 and 225-301 x 85-201 here).
    c.rect((10, 47, 241, 295), PAL["grass"], None, 1, 18)
    c.rect((215, 75, 305, 211), PAL["grass"], None, 1, 16)
    img = c.result()
    # Soft edges fading outwards beyond the patch.
    a = img.getchannel("A")
    core = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(core)
    d.rectangle((17, 56, 234, 293), fill=255)
    d.rectangle((224, 84, 302, 202), fill=255)
    a = ImageChops.lighter(a.filter(ImageFilter.GaussianBlur(4)), core)
    img.putalpha(a)
    base = img
    c = Canvas(w, h, 2)
    # A small pool with a stone rim.
    c.ellipse((96, 140, 178, 188), (150, 142, 130), OUT, 1)
    c.ellipse((100, 144, 174, 184), (60, 150, 200))
    c.line([(112, 158), (126, 158)], (190, 230, 240), 1.5)
    # Flower beds in full bloom.
    cols = [(240, 80, 110), (250, 210, 70), (250, 250, 245), (180, 90, 200), (250, 140, 60)]
    for _ in range(170):
        x, y = r.uniform(24, 226), r.uniform(64, 286)
        if r.random() < 0.25:
            x, y = r.uniform(230, 296), r.uniform(90, 196)
        if 92 < x < 182 and 136 < y < 192:
            continue
        c.ellipse((x - 5, y - 3.5, x + 5, y + 3.5), r.choice([PAL["leaf"], PAL["leaf_dark"]]))
        col = r.choice(cols)
        for k in range(5):
            ang = k * 2 * math.pi / 5
            c.circle((x + 2 * math.cos(ang), y - 2 + 1.6 * math.sin(ang)), 1.5, col)
        c.circle((x, y - 2), 0.9, (250, 230, 100))
    base.alpha_composite(c.result())
    return base


# ---- graves and flowers --------------------------------------------------------------
def graves():
    img = Image.new("RGBA", (120, 30), (0, 0, 0, 0))
    for i in range(4):
        c = Canvas(30, 30)
        shadow_ellipse(c, (4, 22, 28, 29))
        c.ellipse((6, 20, 24, 28), (120, 100, 70))
        if i == 0:
            c.rect((9, 4, 21, 24), PAL["stone"], OUT, 1, 5)
            c.line([(15, 8), (15, 16)], PAL["stone_dark"], 1.2)
            c.line([(12, 11), (18, 11)], PAL["stone_dark"], 1.2)
        elif i == 1:
            c.rect((13, 4, 17, 25), PAL["wood"], OUT, 1)
            c.rect((8, 8, 22, 11), PAL["wood"], OUT, 1)
        elif i == 2:
            for x, y, s in ((10, 20, 5), (20, 20, 5), (15, 14, 5), (15, 8, 3.5)):
                c.ellipse((x - s, y - s * 0.8, x + s, y + s * 0.8), PAL["stone_light"], OUT, 0.8)
        else:
            c.poly([(5, 16), (25, 16), (27, 26), (3, 26)], PAL["stone"], OUT, 1)
            c.line([(9, 20), (21, 20)], PAL["stone_dark"], 1)
        img.paste(c.result(), (i * 30, 0))
    return img


def graveflowers():
    img = Image.new("RGBA", (180, 50), (0, 0, 0, 0))
    for i in range(3):
        c = Canvas(60, 50)
        r = rng("gf%d" % i)
        if i < 2:
            leafy(c, r, (14, 26, 46, 44), 10, [PAL["leaf"], PAL["leaf_dark"]])
            cols = [(250, 250, 240), (250, 220, 70)] if i == 0 else [(220, 40, 60), (240, 90, 90)]
            for _ in range(12):
                x, y = r.uniform(16, 44), r.uniform(16, 38)
                col = r.choice(cols)
                for k in range(5):
                    ang = k * 2 * math.pi / 5
                    c.circle((x + 2.2 * math.cos(ang), y + 2.2 * math.sin(ang)), 2, col)
                c.circle((x, y), 1.2, (250, 200, 60))
        else:
            # Blossoms and golden fruit for the magic plant (covers its top).
            leafy(c, r, (4, 18, 56, 50), 16, [(120, 170, 120), (140, 190, 140)])
            for _ in range(8):
                x, y = r.uniform(8, 52), r.uniform(18, 46)
                c.circle((x, y), 4.2, (170, 110, 20))
                c.circle((x, y), 3.5, (250, 200, 50))
                c.circle((x - 1, y - 1), 1.2, (255, 250, 200))
            for _ in range(10):
                x, y = r.uniform(6, 54), r.uniform(8, 40)
                for k in range(5):
                    ang = k * 2 * math.pi / 5
                    c.circle((x + 2 * math.cos(ang), y + 2 * math.sin(ang)), 1.8, (250, 180, 220))
        img.paste(c.result(), (i * 60, 0))
    return img


# ---- carried items -------------------------------------------------------------------
def carry_item(i):
    c = Canvas(40, 40)
    cx, cy = 20, 16
    if i == 0:  # bowl of berries
        c.ellipse((8, 12, 32, 24), PAL["wood"], OUT, 1)
        for x, y in ((13, 13), (18, 11), (23, 12), (28, 13), (16, 15), (24, 15), (20, 14)):
            c.circle((x, y), 2.6, (150, 30, 80))
        c.poly([(8, 18), (32, 18), (28, 26), (12, 26)], PAL["wood"], OUT, 1)
    elif i == 1:  # a rough rock
        c.poly([(9, 18), (14, 8), (26, 7), (32, 15), (30, 24), (14, 26)], PAL["stone"], OUT, 1)
        c.poly([(14, 10), (24, 9), (22, 15), (15, 16)], PAL["stone_light"])
    elif i == 2:  # a bundle of sticks
        for k in range(5):
            c.line([(8 + k, 10 + k * 2), (32 + k, 14 + k * 2)], PAL["wood"], 2, OUT, 0.5)
        c.line([(20, 9), (20, 25)], PAL["rope"], 1.5)
    elif i == 3:  # a baby in a sling
        c.poly([(8, 12), (32, 12), (28, 24), (12, 24)], (236, 220, 180), OUT, 1)
        c.circle((20, 11), 5, (218, 164, 112))
        c.circle((20, 11), 5, (218, 164, 112))
        c.circle((18, 10), 0.7, (30, 20, 18))
        c.circle((22, 10), 0.7, (30, 20, 18))
        c.line([(8, 12), (30, 2)], PAL["rope"], 1.4)
    elif i == 4:  # a stone hammer and an axe
        c.line([(10, 26), (24, 8)], PAL["wood"], 2.4, OUT, 0.6)
        c.rect((19, 4, 29, 11), PAL["stone"], OUT, 0.8, 2)
        c.line([(30, 26), (18, 8)], PAL["wood"], 2.4, OUT, 0.6)
        c.poly([(13, 6), (20, 4), (21, 12), (14, 13)], PAL["stone_light"], OUT, 0.8)
    elif i == 5:  # a laundry basket
        c.poly([(7, 12), (33, 12), (30, 26), (10, 26)], PAL["rope"], OUT, 1)
        for y in (16, 21):
            c.line([(9, y), (31, y)], PAL["rope_dark"], 0.8)
        c.ellipse((10, 7, 22, 14), (240, 236, 220), OUT, 0.6)
        c.ellipse((18, 6, 30, 13), (90, 150, 190), OUT, 0.6)
    elif i == 6:  # a bundle of turnips
        for x in (13, 20, 27):
            c.ellipse((x - 5, 13, x + 5, 23), (236, 220, 230), OUT, 0.8)
            c.ellipse((x - 5, 13, x + 5, 18), (170, 80, 150))
            c.line([(x, 13), (x - 2, 5)], PAL["leaf"], 1.5)
            c.line([(x, 13), (x + 2, 5)], PAL["leaf"], 1.5)
    elif i == 7:  # a posy of flowers
        c.line([(20, 26), (20, 14)], PAL["leaf_dark"], 2)
        for x, y, col in ((15, 11, (240, 80, 110)), (25, 11, (250, 210, 70)), (20, 7, (250, 250, 245)),
                          (17, 16, (180, 90, 200)), (24, 16, (240, 120, 60))):
            for k in range(5):
                ang = k * 2 * math.pi / 5
                c.circle((x + 1.8 * math.cos(ang), y + 1.8 * math.sin(ang)), 1.6, col)
            c.circle((x, y), 0.8, (250, 230, 100))
    elif i in (8, 9, 12):  # a fish, a big fish, a strange glowing fish
        s = 1.0 if i == 8 else 1.35
        col = (140, 170, 196) if i != 12 else (120, 230, 210)
        c.poly([(cx - 11 * s, cy), (cx + 2 * s, cy - 6 * s), (cx + 9 * s, cy), (cx + 2 * s, cy + 6 * s)],
               col, OUT, 1)
        c.poly([(cx + 8 * s, cy), (cx + 14 * s, cy - 5 * s), (cx + 14 * s, cy + 5 * s)], shade(col, -0.2), OUT, 1)
        c.circle((cx - 6 * s, cy - 1), 1.1, (20, 20, 30))
        if i == 12:
            img = glow(c.result(), 2.5, (140, 255, 230), 1.4)
            return img
    elif i == 10:  # a water jug
        c.ellipse((11, 10, 29, 28), (196, 120, 70), OUT, 1)
        c.rect((16, 5, 24, 12), (196, 120, 70), OUT, 1)
        c.line([(13, 17), (27, 17)], (150, 80, 40), 1)
        c.ellipse((16, 4, 24, 7), (60, 120, 170))
    elif i == 11:  # a body wrapped in leaves
        c.rect((3, 10, 37, 22), (90, 140, 60), OUT, 1, 6)
        for x in (10, 18, 26):
            c.line([(x, 10), (x + 2, 22)], PAL["rope"], 1.2)
        c.circle((34, 16), 4, (90, 140, 60))
    elif i in (13, 14):  # a mushroom, a golden mushroom
        cap = (200, 60, 40) if i == 13 else (250, 206, 60)
        c.rect((16, 14, 24, 26), (240, 232, 210), OUT, 1, 2)
        c.ellipse((8, 6, 32, 19), cap, OUT, 1)
        for x, y in ((14, 10), (21, 8), (27, 12)):
            c.circle((x, y), 1.6, (255, 250, 236))
        if i == 14:
            return glow(c.result(), 2.5, (255, 230, 120), 1.3)
    return c.result()


def carrying():
    img = Image.new("RGBA", (600, 40), (0, 0, 0, 0))
    for i in range(15):
        img.paste(carry_item(i), (i * 40, 0))
    return img


def skelly():
    img = Image.new("RGBA", (160, 65), (0, 0, 0, 0))
    bone = (240, 236, 222)
    for i in range(4):
        c = Canvas(40, 65)
        r = rng("skelly%d" % i)
        flip = i % 2 == 1
        def X(x):
            return 40 - x if flip else x
        y0 = 44 + (i // 2) * 2
        c.ellipse((X(6) - 5, y0 - 5, X(6) + 5, y0 + 4), bone, OUT, 0.8)
        c.circle((X(5), y0 - 1), 1.2, (40, 30, 30))
        c.circle((X(8), y0 - 1), 1.2, (40, 30, 30))
        c.line([(X(11), y0), (X(26), y0 + 1)], bone, 1.6, OUT, 0.5)
        for k in range(4):
            x = 14 + k * 3
            c.line([(X(x), y0 - 4), (X(x), y0 + 5)], bone, 1.0, OUT, 0.4)
        arm = 6 if i < 2 else -6
        c.line([(X(13), y0), (X(19), y0 + arm)], bone, 1.3, OUT, 0.4)
        c.line([(X(13), y0), (X(20), y0 - arm * 0.6)], bone, 1.3, OUT, 0.4)
        c.ellipse((X(25) - 3, y0 - 3, X(25) + 3, y0 + 4), bone, OUT, 0.6)
        for dy in (-2, 3):
            c.line([(X(27), y0 + dy * 0.5), (X(36), y0 + dy + r.uniform(-2, 2))], bone, 1.4, OUT, 0.4)
        img.paste(c.result(), (i * 40, 0))
    return img


def shadow():
    img = Image.new("RGBA", (66, 56), (0, 0, 0, 0))
    m = Image.new("L", (66 * 4, 56 * 4), 0)
    ImageDraw.Draw(m).ellipse(((33 - 20) * 4, (46 - 6) * 4, (33 + 20) * 4, (46 + 6) * 4), fill=110)
    m = m.filter(ImageFilter.GaussianBlur(10)).resize((66, 56), Image.BOX)
    img.putalpha(m)
    return img


def focus_circle():
    c = Canvas(66, 56)
    c.d.ellipse([(33 - 24) * 4, (46 - 8) * 4, (33 + 24) * 4, (46 + 8) * 4], outline=(255, 250, 170, 255),
                width=10)
    img = glow(c.result(), 1.2, (255, 240, 120), 1.2)
    return img


def ripple():
    img = Image.new("RGBA", (256, 48), (0, 0, 0, 0))
    for i in range(4):
        c = Canvas(64, 48)
        k = 1 + 0.1 * math.sin(i / 4 * 2 * math.pi)
        rx, ry = 20 * k, 6 * k
        c.d.ellipse([(32 - rx) * 4, (33 - ry) * 4, (32 + rx) * 4, (33 + ry) * 4],
                    outline=(220, 240, 255, 230), width=8)
        c.d.ellipse([(32 - rx - 3) * 4, (33 - ry - 1.5) * 4, (32 + rx + 3) * 4, (33 + ry + 1.5) * 4],
                    outline=(200, 230, 250, 110), width=4)
        img.paste(c.result(), (i * 64, 0))
    return img


def build(group):
    if group == "buildings":
        return {"smallHut.png": small_hut(), "scaffolding.png": scaffolding(), "drum.png": drum()}
    if group == "food":
        return {"food1.png": fruit_pile(70, 70, 14, "food1"), "food2.png": fruit_pile(90, 95, 34, "food2", True),
                "food3.png": fruit_pile(95, 110, 70, "food3", True), "stoolfood.png": stool_food()}
    if group == "berries":
        return {"berry%d.png" % i: berry(i) for i in range(1, 10)}
    if group == "places":
        return {"debris.png": debris(), "crops_planted.png": crops(), "tools2.png": tools2(),
                "tools3.png": tools3(), "blockage.png": blockage(), "farm_after.png": farm_after(),
                "tchest.png": tchest()}
    if group == "covers":
        return {"boulder.png": boulder(), "idol_uncarved.png": idol_uncarved(),
                "garden_restored.png": garden_restored()}
    if group == "graves":
        return {"graves.png": graves(), "graveflowers.png": graveflowers()}
    if group == "carry":
        return {"carrying.png": carrying(), "skelly.png": skelly()}
    return {"peep_shadow1.png": shadow(), "focus_circle.png": focus_circle(), "ripple.png": ripple()}
