"""Full-screen backdrops, story pages, help pages, puzzle sheets and technology pictures."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFont

from common import (PAL, Canvas, dither16, font_path, glow, mask_from, mix, noise, rng, shade, soft, texture,
                    vgradient)

GROUPS = ["panel", "detail", "tech", "techpics", "puzzles", "solved", "menu", "splash", "story", "help"]
OUT = PAL["outline"]
LIGHT = (238, 220, 176)
DARK = (62, 38, 20)


def font(size, bold=True):
    return ImageFont.truetype(font_path("LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"), size)


def wood_board(size, seed, base=PAL["wood"]):
    """A carved wooden board: planks with grain, lit from the upper left."""
    w, h = size
    r = rng(seed)
    grain = noise((w, h), 6, r).resize((w, h))
    streak = noise((max(2, w // 40), h), 3, r).resize((w, h), Image.BICUBIC)
    lum = ImageChops.add(grain.point(lambda v: v // 3 + 85), streak.point(lambda v: v // 3), 1, -128 + 42)
    img = Image.merge("RGB", [lum.point(lambda v, c=c: max(0, min(255, c + (v - 128) * 40 // 128))) for c in base])
    d = ImageDraw.Draw(img)
    for y in range(0, h, 48):
        d.line([(0, y), (w, y)], fill=shade(base, -0.45))
        d.line([(0, y + 1), (w, y + 1)], fill=shade(base, 0.2))
    return img


def plate(img, box, light=True, radius=8):
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    col = LIGHT if light else DARK
    d.rounded_rectangle((x0 + 2, y0 + 3, x1 + 2, y1 + 3), radius, fill=(40, 24, 12))
    d.rounded_rectangle(box, radius, fill=col, outline=OUT, width=2)
    if light:
        d.line([(x0 + radius, y0 + 3), (x1 - radius, y0 + 3)], fill=(252, 240, 210), width=1)


def header(img, y1=36):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, img.width, y1), fill=LIGHT)
    d.line([(0, y1), (img.width, y1)], fill=OUT, width=2)
    d.line([(0, y1 + 2), (img.width, y1 + 2)], fill=PAL["wood_dark"], width=2)
    for x in range(12, img.width, 40):
        d.ellipse((x - 2, y1 - 8, x + 2, y1 - 4), fill=PAL["wood_dark"])


def stars(d, box, count, seed):
    r = rng(seed)
    for _ in range(count):
        d.point((r.randint(box[0], box[2]), r.randint(box[1], box[3])), fill=(240, 240, 255))


def sprite_at(img, spr, center, scale=1.0):
    if scale != 1.0:
        spr = spr.resize((max(1, int(spr.width * scale)), max(1, int(spr.height * scale))), Image.LANCZOS)
    x, y = int(center[0] - spr.width / 2), int(center[1] - spr.height / 2)
    base = img.convert("RGBA")
    base.alpha_composite(spr, (max(0, x), max(0, y)), (max(0, -x), max(0, -y)))
    img.paste(base.convert(img.mode))


def villager(sex, row, face, facing=1, frame=2, action=None, scale=1.0):
    import villagers as v
    spr = Image.new("RGBA", (40, 70), (0, 0, 0, 0))
    if action is None:
        body = v.walk_frame(v.look(sex, row), facing, frame)
        spr.alpha_composite(body, (0, 4))
        spr.alpha_composite(v.head_frame(v.face_look(sex, face), facing), (0, 0))
    else:
        body = v.action_frame(v.look(sex, row), action)
        spr.alpha_composite(body, (0, 4))
        col = 3 if action < 8 else 1
        dy = 8 + 2 * action if action < 4 else (-1 if action < 8 else 8)
        dx = -2 - 2 * action if action < 4 else 0
        spr.alpha_composite(v.head_frame(v.face_look(sex, face), col), (max(0, dx), max(0, dy)))
    if scale != 1.0:
        spr = spr.resize((int(40 * scale), int(70 * scale)), Image.LANCZOS)
    return spr


def scene(w, h, sky=True, horizon=0.45, ground=PAL["grass"], seed="scene"):
    r = rng(seed)
    img = Image.new("RGB", (w, h))
    if sky:
        img.paste(vgradient((w, int(h * horizon) + 1), [(0, (120, 180, 226)), (1, (200, 226, 240))]), (0, 0))
        g = texture((w, h - int(h * horizon)), ground, r, amp=14, cell=8)
        img.paste(g, (0, int(h * horizon)))
    else:
        img.paste(texture((w, h), ground, r, amp=14, cell=8))
    return img


# ---- the village view's panel --------------------------------------------------------
def main_bg():
    img = wood_board((800, 600), "panel").convert("RGBA")
    d = ImageDraw.Draw(img)
    # Bamboo edging around the window.
    d.rectangle((199, 0, 800, 485), fill=PAL["bamboo_dark"])
    d.rectangle((201, 1, 798, 483), fill=PAL["bamboo"])
    # Emblem: a sun over a palm.
    c = Canvas(200, 80)
    c.circle((100, 40), 26, (250, 200, 70))
    c.circle((100, 40), 20, (252, 224, 120))
    c.line([(100, 66), (96, 34)], PAL["wood_dark"], 4, OUT, 1)
    for ang in (-160, -120, -60, -20):
        a = math.radians(ang)
        c.line([(96, 32), (96 + 30 * math.cos(a), 32 + 20 * math.sin(a) + 10)], PAL["leaf"], 5, OUT, 1)
    img.alpha_composite(c.result(), (0, 0))
    # The three stat boxes.
    for cap_y, val_y in ((91, 131), (167, 206), (243, 282)):
        plate(img, (22, cap_y - 4, 180, cap_y + 28), True)
        plate(img, (30, val_y - 4, 172, val_y + 22), False)
    # The carved tips mask.
    c = Canvas(50, 96)
    c.rect((3, 4, 47, 90), (150, 92, 48), OUT, 1.5, 16)
    c.rect((8, 10, 42, 84), (184, 124, 70), None, 1, 12)
    for ex, ey in ((7, 36), (32, 27)):
        c.ellipse((ex - 6, ey - 5, ex + 6, ey + 5), (250, 236, 190), OUT, 1)
        c.circle((ex, ey), 2.5, (40, 20, 10))
    c.poly([(22, 38), (18, 60), (30, 60)], (140, 82, 40), OUT, 1)
    c.rect((12, 66, 38, 74), (90, 40, 24), OUT, 1, 3)
    for x in range(14, 38, 5):
        c.line([(x, 67), (x, 73)], (250, 240, 220), 1)
    c.poly([(3, 14), (25, -2), (47, 14)], PAL["leaf"], OUT, 1)
    img.alpha_composite(c.result(), (171, 488))
    # Bottom strip: captions, the selected villager's lines, the hint band.
    plate(img, (218, 480, 312, 566), True)
    plate(img, (322, 485, 676, 566), False)
    plate(img, (212, 569, 782, 598), False, 6)
    # The window itself is fully transparent.
    d = ImageDraw.Draw(img)
    d.rectangle((205, 5, 794, 479), fill=(0, 0, 0, 0))
    return img


def overview(mini):
    img = wood_board((800, 600), "overview").convert("RGB")
    header(img)
    d = ImageDraw.Draw(img)
    d.rectangle((176, 48, 624, 496), fill=PAL["wood_deep"])
    d.rectangle((180, 52, 620, 492), fill=PAL["wood_light"])
    d.rectangle((186, 58, 614, 486), fill=PAL["wood_dark"])
    img.paste(mini, (190, 62))
    for cx in (87, 353, 620):
        plate(img, (cx - 75, 522, cx + 75, 552), True)
    for cx in (221, 483, 748):
        plate(img, (cx - 46, 527, cx + 46, 552), False)
    return img


# ---- villager detail -----------------------------------------------------------------
def vd_bg():
    img = wood_board((800, 600), "detail").convert("RGB")
    header(img)
    d = ImageDraw.Draw(img)
    # Portrait window.
    d.rounded_rectangle((36, 146, 224, 364), 10, fill=PAL["wood_deep"])
    pw = vgradient((180, 210), [(0, (150, 190, 170)), (1, (110, 150, 110))])
    img.paste(dither16(pw), (40, 150))
    plate(img, (60, 70, 196, 100), True)
    plate(img, (25, 104, 231, 137), False)
    plate(img, (470, 44, 614, 74), True)
    plate(img, (250, 88, 430, 112), False, 5)
    plate(img, (280, 128, 620, 158), False)
    d.rounded_rectangle((458, 90, 722, 116), 5, fill=(40, 24, 12))
    plate(img, (470, 169, 614, 199), True)
    for y, (t0, t1) in zip((217, 259, 302, 347, 386), ((215, 243), (257, 287), (301, 327), (343, 371), (384, 415))):
        plate(img, (262, y - 2, 410, y + 26), True, 6)
        d.rounded_rectangle((458, y + 2, 722, y + 25), 4, fill=(40, 24, 12))
        d.rounded_rectangle((747, t0, 788, t1), 5, fill=PAL["parchment"], outline=OUT, width=2)
    for y in (398, 435):
        plate(img, (14, y - 3, 138, y + 26), True)
        plate(img, (150, y, 256, y + 26), False)
    for y in (433, 473):
        plate(img, (266, y - 3, 396, y + 26), True)
        plate(img, (400, y + 1, 756, y + 27), False)
    return img


# ---- technologies --------------------------------------------------------------------
def tech_bg():
    img = wood_board((800, 600), "tech").convert("RGB")
    header(img)
    d = ImageDraw.Draw(img)
    for x0, x1 in ((95, 390), (412, 707)):
        for y0, y1 in ((48, 138), (185, 275), (320, 410)):
            d.rectangle((x0 - 4, y0 - 4, x1 + 4, y1 + 4), fill=PAL["wood_deep"])
            d.rectangle((x0, y0, x1, y1), fill=PAL["bamboo"])
            # The empty niche where the pictures appear.
            d.rectangle((x0 + 3, y0 + 6, x1 - 4, y1), fill=(70, 46, 28))
            for k in range(3):
                xx = x0 + 3 + 96 * k
                d.rectangle((xx + 2, y0 + 8, xx + 92, y1 - 2), fill=(84, 58, 36))
            cx = 195 if x0 < 400 else 510
            plate(img, (cx - 88, y1 + 4, cx + 88, y1 + 34), False)
    plate(img, (420, 568, 760, 596), False, 6)
    return img


def tech_pictures(name):
    """Three 96 x 84 pictures per technology."""
    import props
    out = Image.new("RGB", (288, 84))
    for k in range(3):
        seed = "%s%d" % (name, k)
        if name == "farming":
            if k == 0:
                pic = scene(96, 84, seed=seed)
                sprite_at(pic, props.berry(1), (36, 50), 0.9)
                sprite_at(pic, villager("female", 2, 3, 1), (66, 50), 0.9)
            elif k == 1:
                pic = scene(96, 84, ground=(132, 92, 56), seed=seed)
                crops = props.crops()
                for i in range(4):
                    sprite_at(pic, crops.crop((0, 0, 30, 45)), (16 + 22 * i, 48), 0.9)
                    sprite_at(pic, crops.crop((30, 0, 60, 45)), (26 + 22 * i, 66), 0.8)
            else:
                pic = scene(96, 84, ground=PAL["sand"], horizon=0.3, seed=seed)
                d = ImageDraw.Draw(pic)
                d.rectangle((0, 58, 96, 84), fill=PAL["sea"])
                for x in range(30, 90, 6):
                    d.line([(x, 58), (x + 3, 80)], fill=(220, 220, 200))
                d.line([(30, 60), (88, 62)], fill=(220, 220, 200))
                sprite_at(pic, villager("male", 3, 4, 1, action=5), (18, 38), 0.9)
        elif name == "medicine":
            pic = scene(96, 84, seed=seed, ground=(150, 120, 80))
            if k == 0:
                c = Canvas(60, 40)
                c.ellipse((6, 14, 54, 36), PAL["wood"], OUT, 1)
                for x in (16, 26, 36, 44):
                    c.line([(x, 20), (x - 4, 2)], PAL["leaf"], 3, OUT, 0.6)
                c.ellipse((8, 12, 52, 22), (90, 150, 70))
                sprite_at(pic, c.result(), (48, 50))
            elif k == 1:
                sprite_at(pic, props.carry_item(11), (56, 62), 1.2)
                sprite_at(pic, villager("female", 4, 6, 2, action=8), (32, 44), 0.9)
            else:
                sprite_at(pic, villager("male", 6, 12, 1), (48, 44), 1.0)
                sprite_at(pic, props.drum(), (78, 58), 0.6)
        elif name == "breeding":
            pic = scene(96, 84, seed=seed)
            if k == 0:
                sprite_at(pic, villager("male", 1, 2, 1), (34, 44), 0.95)
                sprite_at(pic, villager("female", 1, 3, 2), (60, 44), 0.95)
                c = Canvas(16, 16)
                c.circle((5, 6), 4, (230, 60, 80))
                c.circle((11, 6), 4, (230, 60, 80))
                c.poly([(1.5, 7.5), (14.5, 7.5), (8, 15)], (230, 60, 80))
                sprite_at(pic, c.result(), (48, 12))
            else:
                c = Canvas(70, 40)
                c.ellipse((4, 10, 66, 38), PAL["wood"], OUT, 1.2)
                c.ellipse((10, 8, 60, 22), (240, 230, 200), OUT, 1)
                c.circle((26 if k == 2 else 35, 14), 6, (218, 164, 112))
                if k == 2:
                    c.circle((44, 14), 6, (186, 128, 80))
                sprite_at(pic, c.result(), (48, 54))
        elif name == "building":
            pic = scene(96, 84, seed=seed)
            if k == 0:
                c = Canvas(70, 56)
                c.poly([(4, 50), (36, 6), (66, 50)], PAL["thatch"], OUT, 1.2)
                c.line([(36, 6), (36, 52)], PAL["wood_dark"], 2)
                sprite_at(pic, c.result(), (48, 50))
            elif k == 1:
                sprite_at(pic, props.small_hut(), (48, 46), 0.55)
            else:
                c = Canvas(80, 60)
                c.rect((10, 24, 70, 56), (190, 176, 150), OUT, 1)
                for x in (18, 32, 48, 62):
                    c.rect((x - 3, 26, x + 3, 56), (214, 202, 180), OUT, 0.6)
                c.poly([(6, 26), (20, 8), (60, 8), (74, 26)], (190, 110, 70), OUT, 1)
                sprite_at(pic, c.result(), (48, 48))
        elif name == "science":
            pic = scene(96, 84, seed=seed, ground=(150, 120, 80))
            if k == 0:
                r = rng("stones")
                for i in range(12):
                    x, y = 20 + (i % 6) * 11, 46 + (i // 6) * 14
                    c = Canvas(12, 10)
                    c.ellipse((1, 1, 11, 9), mix(PAL["stone"], PAL["stone_light"], r.random()), OUT, 0.8)
                    sprite_at(pic, c.result(), (x, y))
            elif k == 1:
                sprite_at(pic, props.tools2(), (48, 46), 1.1)
            else:
                pic = scene(96, 84, seed=seed, ground=(40, 60, 40))
                d = ImageDraw.Draw(pic)
                d.rectangle((0, 0, 96, 40), fill=(30, 40, 90))
                stars(d, (0, 0, 95, 38), 20, "stars")
                sprite_at(pic, props.tools3(), (48, 48), 1.1)
        else:  # spirituality
            pic = scene(96, 84, seed=seed)
            if k == 0:
                c = Canvas(50, 50)
                c.rect((8, 20, 42, 48), PAL["stone"], OUT, 1)
                c.poly([(4, 22), (25, 4), (46, 22)], PAL["thatch"], OUT, 1)
                c.circle((25, 34), 5, (250, 200, 70))
                sprite_at(pic, c.result(), (48, 46))
            elif k == 1:
                sprite_at(pic, props.drum(), (24, 54), 1.1)
                sprite_at(pic, villager("female", 5, 8, 1, frame=5), (52, 44), 0.9)
                sprite_at(pic, villager("male", 8, 9, 2, frame=1), (76, 44), 0.9)
            else:
                import island
                idol = island.painting(False).crop((377, 543, 477, 688))
                sprite_at(pic, idol.convert("RGBA"), (48, 44), 0.55)
        d = ImageDraw.Draw(pic)
        d.rectangle((0, 0, 95, 83), outline=OUT, width=2)
        out.paste(pic, (96 * k, 0))
    return out


# ---- puzzles -------------------------------------------------------------------------
def puzzles_bg():
    img = wood_board((800, 600), "puzzles", base=PAL["wood_dark"]).convert("RGBA")
    header(img, 40)
    d = ImageDraw.Draw(img)
    plate(img, (180, 2, 620, 38), True)
    d.rectangle((74, 44, 726, 528), fill=PAL["wood_deep"])
    bars(img, (80, 50), 4, 4)
    for r in range(4):
        for c in range(4):
            d.rectangle((86 + 160 * c, 56 + 118 * r, 233 + 160 * c, 161 + 118 * r), fill=(0, 0, 0, 0))
    return img


def bars(img, origin, cols, rows):
    """The 12-px wooden bars between the puzzle windows (6 px belong to each cell)."""
    d = ImageDraw.Draw(img)
    ox, oy = origin
    for r in range(rows):
        for c in range(cols):
            x0, y0 = ox + 160 * c, oy + 118 * r
            d.rectangle((x0, y0, x0 + 159, y0 + 117), fill=PAL["wood"])
            d.rectangle((x0, y0, x0 + 159, y0 + 1), fill=PAL["wood_light"])
            d.rectangle((x0, y0, x0 + 1, y0 + 117), fill=PAL["wood_light"])
            d.rectangle((x0, y0 + 116, x0 + 159, y0 + 117), fill=PAL["wood_dark"])
            d.rectangle((x0 + 158, y0, x0 + 159, y0 + 117), fill=PAL["wood_dark"])
            d.rectangle((x0 + 5, y0 + 5, x0 + 154, y0 + 112), fill=PAL["wood_deep"])


def puzzle_covers():
    img = Image.new("RGBA", (640, 472))
    bars(img, (0, 0), 4, 4)
    f = font(48)
    for i in range(16):
        r, c = divmod(i, 4)
        x0, y0 = 160 * c, 118 * r
        cv = Canvas(148, 106, 2)
        cv.rect((1, 1, 147, 105), (150, 100, 56), OUT, 1)
        for k in range(1, 8):
            cv.line([(1, k * 13.2), (147, k * 13.2)], (120, 78, 42), 1.2)
        cv.rect((4, 50, 144, 56), PAL["rope"])
        cv.ellipse((46, 22, 102, 84), (190, 140, 80), OUT, 1.2)
        img.alpha_composite(cv.result(), (x0 + 6, y0 + 6))
        d = ImageDraw.Draw(img)
        d.text((x0 + 80, y0 + 59), "?", font=f, fill=(250, 230, 170), anchor="mm", stroke_width=2,
               stroke_fill=(70, 40, 16))
    return img.convert("RGB")


def puzzle_solved():
    import effects
    import island
    import props
    paint = island.painting(False)
    fin = island.finished_painting()
    out = Image.new("RGB", (640, 472))

    def crop_world(img, cx, cy, zoom=1.0):
        w, h = int(160 / zoom), int(118 / zoom)
        return img.crop((cx - w // 2, cy - h // 2, cx - w // 2 + w, cy - h // 2 + h)).resize((160, 118), Image.LANCZOS)

    for i in range(16):
        row, col = divmod(i, 4)
        if i == 0:
            pic = crop_world(paint, 1061, 525, 1.3)
        elif i == 1:
            pic = crop_world(paint, 900, 1020)
            sprite_at(pic, props.small_hut(), (80, 52), 0.8)
        elif i == 2:
            pic = crop_world(paint, 400, 1500, 0.6)
            sprite_at(pic, props.small_hut(), (130, 24), 0.35)
        elif i == 3:
            pic = crop_world(paint, 640, 880, 0.8)
            sprite_at(pic, props.drum(), (138, 70), 0.9)
            for k in range(3):
                sprite_at(pic, villager("female" if k % 2 else "male", k + 2, k + 5, 1), (40 + 28 * k, 86), 0.6)
        elif i == 4:
            pic = crop_world(fin, 258, 330, 0.55)
        elif i == 5:
            pic = scene(160, 118, sky=False, ground=PAL["sea"], seed="fishpuzzle")
            sprite_at(pic, props.carry_item(12), (80, 60), 2.4)
        elif i == 6:
            pic = crop_world(paint, 1380, 280)
            g = props.graves()
            for k in range(4):
                sprite_at(pic, g.crop((30 * k, 0, 30 * k + 30, 30)), (35 + 30 * k, 60), 1.3)
            sprite_at(pic, props.graveflowers().crop((0, 0, 60, 50)), (80, 92), 1.0)
        elif i == 7:
            pic = scene(160, 118, seed="herbs", ground=(150, 120, 80))
            c = Canvas(90, 60)
            c.ellipse((6, 24, 84, 56), PAL["wood"], OUT, 1.2)
            for x in (20, 34, 48, 62, 72):
                c.line([(x, 34), (x - 6, 4)], PAL["leaf"], 4, OUT, 0.6)
            c.ellipse((10, 20, 80, 36), (90, 150, 70))
            sprite_at(pic, c.result(), (80, 70))
        elif i == 8:
            pic = crop_world(paint, 1480, 860, 0.9)
            gr = props.garden_restored()
            sprite_at(pic, gr, (80, 60), 0.55)
        elif i == 9:
            pic = crop_world(paint, 604, 200, 1.6)
            sprite_at(pic, props.graveflowers().crop((120, 0, 180, 50)), (80, 48), 1.6)
        elif i == 10:
            pic = crop_world(fin, 1420, 1316, 0.7)
        elif i == 11:
            pic = crop_world(paint, 427, 615, 0.9)
        elif i == 12:
            pic = crop_world(fin, 230, 360, 1.4)
            sprite_at(pic, villager("male", 19, 19, 1), (80, 56), 1.3)
        elif i == 13:
            pic = scene(160, 118, seed="bflies")
            b = effects.butterflies()
            for k in range(7):
                sprite_at(pic, b.crop((32 * (k % 2), 32 * (k % 5), 32 * (k % 2) + 32, 32 * (k % 5) + 32)),
                          (20 + k * 20, 30 + (k * 37) % 60), 1.0)
        elif i == 14:
            pic = crop_world(paint, 1125, 1365)
            sprite_at(pic, props.tchest(), (80, 62), 1.3)
        else:
            pic = crop_world(paint, 1096, 150, 1.0)
        out.paste(pic.convert("RGB"), (160 * col, 118 * row))
    return out


# ---- main menu -----------------------------------------------------------------------
def sky_bg():
    sky = vgradient((800, 300), [(0, (44, 30, 74)), (0.45, (150, 70, 90)), (0.8, (236, 130, 70)),
                                 (1, (250, 190, 110))])
    img = Image.new("RGB", (800, 600))
    img.paste(dither16(sky), (0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((520, 250, 620, 350), fill=(252, 210, 120))
    sea = vgradient((800, 300), [(0, (200, 120, 90)), (0.1, (70, 80, 120)), (1, (20, 40, 80))])
    img.paste(dither16(sea), (0, 300))
    for y in range(304, 600, 9):
        for x in range((y * 37) % 50, 800, 70):
            d.line([(x, y), (x + 18 + (y % 13), y)], fill=(230, 150, 110) if y < 360 else (60, 90, 140))
    # The sun's path on the water.
    for k, y in enumerate(range(304, 420, 6)):
        w = 46 - k * 2
        d.line([(570 - w, y), (570 + w, y)], fill=(250, 200, 120))
    d.rectangle((0, 300, 800, 301), fill=(240, 170, 110))
    return img.convert("RGBA")


VOLCANO_CRATER = (62, 166, 140, 184)  # where the crater's mouth lies on the menu


def boxshtfeat():
    w, h = 800, 600
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    r = rng("menu-fg")
    c = Canvas(w, h, 2)
    # The volcano at the left, its crater inside (2, 151)-(202, 301).
    c.poly([(0, 600), (0, 260), (60, 172), (142, 172), (216, 282), (320, 372), (320, 600)], (96, 70, 62), OUT, 1.5)
    c.poly([(0, 300), (60, 172), (90, 172), (40, 320)], (120, 92, 80))
    c.ellipse(VOLCANO_CRATER, (60, 30, 24))
    # Lava streams down the flanks.
    c.line([(80, 182), (70, 230), (48, 290)], (200, 70, 30), 5)
    c.line([(120, 182), (140, 240), (170, 300)], (200, 70, 30), 4)
    # Hills with palms.
    c.poly([(0, 600), (0, 380), (120, 330), (260, 350), (420, 300), (560, 310), (680, 290), (800, 320),
            (800, 600)], (60, 120, 50), OUT, 1.5)
    c.poly([(0, 600), (0, 420), (200, 380), (400, 410), (600, 380), (800, 420), (800, 600)], (80, 150, 60))
    # The beach.
    c.poly([(0, 600), (0, 560), (300, 520), (600, 540), (800, 510), (800, 600)], PAL["sand"], OUT, 1)
    for x, y, s in ((300, 330, 0.8), (470, 318, 1.0), (730, 312, 0.9), (20, 370, 1.0)):
        c.line([(x, y + 90 * s), (x + 10 * s, y)], PAL["wood"], 6 * s, OUT, 1)
        for ang in (-170, -130, -90, -50, -10):
            a = math.radians(ang)
            c.line([(x + 10 * s, y), (x + 10 * s + 50 * s * math.cos(a), y + 30 * s * math.sin(a) + 22 * s)],
                   PAL["leaf"], 7 * s, OUT, 1)
    # The flowering bush where the butterflies rest.
    for _ in range(30):
        x, y = r.uniform(572, 672), r.uniform(450, 545)
        c.ellipse((x - 14, y - 11, x + 14, y + 11), r.choice([PAL["leaf"], PAL["leaf_dark"]]), OUT, 0.8)
    for _ in range(26):
        x, y = r.uniform(574, 670), r.uniform(448, 540)
        c.circle((x, y), 4, r.choice([(240, 80, 110), (250, 210, 70), (250, 250, 245)]))
    # Dark jungle shade in the bottom-left corner, under the green version label: dark
    # enough for 4.5 : 1 (relative luminance about 0.006).
    c.poly([(0, 600), (0, 540), (120, 560), (240, 600)], (8, 20, 10))
    img = c.result()
    d = ImageDraw.Draw(img)
    d.rectangle((220, 0, 799, 279), fill=(0, 0, 0, 0))
    # The edition logo's window.
    d.rounded_rectangle((72, 465, 244, 567), 10, fill=PAL["wood_deep"] + (255,))
    d.rectangle((78, 471, 237, 560), fill=(0, 0, 0, 0))
    return img


def lavaglow():
    c = Canvas(200, 150, 2)
    x0, y0, x1, y1 = VOLCANO_CRATER
    c.ellipse((x0 - 2 - 10, y0 - 151 - 14, x1 - 2 + 10, y1 - 151 + 8), (255, 120, 40, 200))
    c.line([(78, 31), (68, 79), (46, 139)], (255, 120, 40, 220), 9)
    c.line([(118, 31), (138, 89), (168, 148)], (255, 120, 40, 220), 8)
    return glow(soft(c.result(), 2), 6, (255, 90, 30), 1.0)


# ---- splash cards and story pages ----------------------------------------------------
def splash1():
    import ui
    img = dither16(vgradient((800, 600), [(0, (40, 110, 160)), (1, (20, 70, 120))])).convert("RGBA")
    logo = ui.brc_logo().resize((480, 270), Image.LANCZOS)
    img.alpha_composite(logo, (160, 165))
    return img.convert("RGB")


def island_dawn(w, h, seed="dawn"):
    img = dither16(vgradient((w, h), [(0, (90, 80, 140)), (0.4, (240, 150, 120)), (0.55, (250, 210, 150)),
                                      (0.56, (80, 130, 170)), (1, (30, 80, 130))]))
    c = Canvas(w, h, 2)
    hy = h * 0.555
    c.poly([(w * 0.15, hy + 4), (w * 0.3, hy - h * 0.14), (w * 0.42, hy - h * 0.2), (w * 0.55, hy - h * 0.12),
            (w * 0.75, hy - h * 0.08), (w * 0.9, hy + 4)], (60, 100, 60), OUT, 1.2)
    c.poly([(w * 0.12, hy + 6), (w * 0.92, hy + 6), (w * 0.88, hy + 14), (w * 0.16, hy + 14)], PAL["sand"])
    c.circle((w * 0.72, hy - 8), 40, (252, 230, 160, 180))
    out = img.convert("RGBA")
    out.alpha_composite(c.result())
    return out


def splash2():
    import ui
    img = island_dawn(800, 600)
    logo = ui.logo1().resize((580, 280), Image.LANCZOS)
    img.alpha_composite(logo, (110, 40))
    return img.convert("RGB")


def boat(w, h, wrecked=False):
    """A boat whose hull fills the lower part of a w x h box; the picture is h taller than
    the box, so the mast and the sail above it are whole: composite it h higher."""
    c = Canvas(w, 2 * h, 2)

    def at(x, y):  # box coordinates to picture coordinates
        return (w * x, h * (1 + y))

    c.poly([at(0.05, 0.4), at(0.95, 0.4), at(0.8, 0.9), at(0.2, 0.9)], PAL["wood"], OUT, 1.5)
    c.line([at(0.08, 0.55), at(0.92, 0.55)], PAL["wood_dark"], 2)
    if wrecked:
        c.poly([at(0.5, 0.4), at(0.62, 0.9), at(0.46, 0.9)], (40, 30, 30))
        # The broken mast leans; its torn sail hangs from the top.
        c.line([at(0.45, 0.4), at(0.6, -0.1)], PAL["wood_dark"], 4, OUT, 1)
        c.poly([at(0.6, -0.08), at(0.9, 0.12), at(0.57, 0.2)], (236, 226, 200), OUT, 1)
    else:
        c.line([at(0.5, 0.4), at(0.5, -0.5)], PAL["wood_dark"], 3, OUT, 1)
    return c.result()


def splash3():
    img = dither16(vgradient((800, 600), [(0, (10, 16, 46)), (0.55, (40, 60, 110)), (0.56, (30, 50, 90)),
                                          (0.75, (24, 40, 70)), (0.76, (150, 140, 130)), (1, (110, 100, 96))]))
    d = ImageDraw.Draw(img)
    d.ellipse((580, 60, 660, 140), fill=(240, 240, 220))
    stars(d, (0, 0, 799, 300), 90, "stars3")
    for y in range(340, 450, 14):
        d.line([(560, y), (680, y)], fill=(200, 200, 200))
    img = img.convert("RGBA")
    img.alpha_composite(boat(300, 140, True), (230, 380 - 140))
    return img.convert("RGB")


def story_page(kind):
    img = Image.new("RGB", (800, 600))
    # The light lower area for six lines of black text.
    par = texture((800, 600), PAL["parchment"], rng("par" + kind), amp=8, cell=40)
    img.paste(par)
    top = Image.new("RGBA", (800, 300))
    if kind == "intro1":
        top.paste(dither16(vgradient((800, 300), [(0, (60, 20, 20)), (0.6, (220, 90, 40)), (1, (120, 80, 90))])))
        c = Canvas(800, 300, 2)
        c.poly([(240, 230), (380, 60), (440, 60), (600, 230)], (70, 50, 46), OUT, 1.5)
        c.ellipse((370, 40, 450, 76), (255, 140, 40))
        c.poly([(380, 50), (340, -10), (480, -10), (440, 50)], (120, 100, 100, 200))
        for x, dx in ((400, -60), (420, 70)):
            c.line([(x, 70), (x + dx * 0.6, 150), (x + dx, 230)], (255, 110, 30), 6)
        for x in (280, 330, 500, 560):
            c.poly([(x, 230), (x + 14, 190), (x + 28, 230)], (255, 160, 40))
        c.rect((0, 230, 800, 300), (40, 70, 110))
        top.alpha_composite(c.result())
        top.alpha_composite(boat(120, 50), (620, 236 - 50))
    elif kind == "intro2":
        top.paste(dither16(vgradient((800, 300), [(0, (120, 190, 236)), (1, (220, 236, 246))])))
        c = Canvas(800, 300, 2)
        c.poly([(0, 200), (200, 120), (420, 90), (640, 130), (800, 180), (800, 300), (0, 300)], (80, 150, 60), OUT, 1.5)
        c.rect((0, 230, 800, 300), PAL["sand"])
        c.rect((0, 272, 800, 300), PAL["sea"])
        for x in (120, 300, 560, 700):
            c.line([(x, 200), (x + 8, 120)], PAL["wood"], 6, OUT, 1)
            for ang in (-160, -120, -60, -20):
                a = math.radians(ang)
                c.line([(x + 8, 120), (x + 8 + 44 * math.cos(a), 120 + 26 * math.sin(a) + 18)], PAL["leaf"], 7, OUT, 1)
        top.alpha_composite(c.result())
        top.alpha_composite(boat(200, 90, True), (300, 190 - 90))
    else:
        top.paste(texture((800, 300), (70, 50, 40), rng("cave"), amp=20, cell=12))
        c = Canvas(800, 300, 2)
        ochre = (200, 120, 60)
        for k in range(6):
            x = 120 + k * 80
            c.circle((x, 110), 7, ochre)
            c.line([(x, 118), (x, 150)], ochre, 4)
            c.line([(x, 150), (x - 8, 176)], ochre, 3)
            c.line([(x, 150), (x + 8, 176)], ochre, 3)
            c.line([(x, 126), (x + 14, 138)], ochre, 3)
        c.poly([(600, 170), (740, 170), (720, 196), (620, 196)], ochre)
        c.line([(670, 170), (670, 100)], ochre, 3)
        c.poly([(672, 100), (720, 150), (672, 150)], ochre)
        for x in range(40, 800, 60):
            c.line([(x, 230), (x + 30, 230)], (200, 120, 60, 120), 3)
        c.ellipse((330, 220, 470, 290), PAL["wood"], OUT, 1.5)
        r = rng("bowl")
        for _ in range(40):
            x, y = r.uniform(350, 450), r.uniform(218, 246)
            c.circle((x, y), 5, (150, 30, 80))
        top.alpha_composite(c.result())
    fade = mask_from((800, 300), lambda d: d.rectangle((0, 0, 800, 270), fill=255), 14)
    img.paste(top.convert("RGB"), (0, 0), fade)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 799, 599), outline=PAL["wood_dark"], width=6)
    return img


# ---- help pages ----------------------------------------------------------------------
HELP = {
    "help1.jpg": ("Guiding your villagers",
                  ["Pick a villager up with the hand: hold the left", "button over them and move the mouse.",
                   "Drop them on a place of the island and they", "will work there: berries, the well, the huts.",
                   "Drop them on another villager to court or heal."], "hand"),
    "help2.jpg": ("The panel",
                  ["The panel shows your population, food and", "tech points. Click a villager to see their",
                   "name, skill and what they are doing.", "The hint line at the bottom tells you more.",
                   "Time can be paused in the options."], "panel"),
    "help3.jpg": ("Technologies",
                  ["Your villagers earn tech points as they work.", "Spend them on six technologies: farming,",
                   "medicine, fertility, construction, science", "and spirituality. Each has three levels."], "tech"),
    "help4.jpg": ("Puzzles and events",
                  ["Sixteen puzzles and milestones mark your", "progress. Island events bring choices and news.",
                   "The overview map shows the whole island:", "click on it to look at that place."], "map"),
    "credits.jpg": ("Credits",
                    ["Korubi", "", "Design, code, pictures and sounds", "made by the Korubi team.",
                     "Fonts: Liberation and DejaVu (free fonts).", "", "Thank you for playing!"], "credits"),
}


def help_page(name):
    import effects
    title, lines, pic = HELP[name]
    img = texture((640, 510), PAL["parchment"], rng(name), amp=8, cell=30)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 639, 509), outline=PAL["wood_dark"], width=6)
    d.text((320, 40), title, font=font(30), fill=PAL["brown_text"], anchor="mm")
    d.line([(140, 64), (500, 64)], fill=PAL["wood_dark"], width=2)
    for i, line in enumerate(lines):
        d.text((320 if pic == "credits" else 40, 300 + i * 32 if pic != "credits" else 120 + i * 40), line,
               font=font(20, False), fill=(50, 30, 10), anchor="mm" if pic == "credits" else "lm")
    if pic == "hand":
        sprite_at(img, villager("female", 2, 4, 1), (260, 170), 1.6)
        sprite_at(img, effects.hand(True), (262, 130), 1.6)
        sprite_at(img, villager("male", 5, 6, 2), (420, 190), 1.6)
        c = Canvas(80, 20)
        c.line([(4, 10), (70, 10)], PAL["wood_dark"], 3)
        c.poly([(66, 3), (78, 10), (66, 17)], PAL["wood_dark"])
        sprite_at(img, c.result(), (340, 170))
    elif pic == "panel":
        # Small enough to stand between the title's rule (y 64) and the first text line.
        sprite_at(img, main_bg().resize((256, 192), Image.LANCZOS), (320, 178))
    elif pic == "tech":
        for k, n in enumerate(("farming", "medicine", "building")):
            sprite_at(img, tech_pictures(n).convert("RGBA").crop((0, 0, 96, 84)), (180 + 140 * k, 170))
    elif pic == "map":
        import island
        mini = island.painting(False).crop((0, 0, 1680, 1680)).resize((200, 200), Image.LANCZOS)
        sprite_at(img, mini.convert("RGBA"), (320, 170))
    return img


def build(group):
    if group == "panel":
        return {"main_BG.png": main_bg()}
    if group == "detail":
        return {"VD_BG.jpg": vd_bg()}
    if group == "tech":
        return {"tech_bg.jpg": tech_bg()}
    if group == "techpics":
        return {n + ".jpg": tech_pictures(n) for n in ("farming", "medicine", "breeding", "building", "science",
                                                       "spirituality")}
    if group == "puzzles":
        return {"puzzles_bg.png": puzzles_bg(), "puzzle_covers.jpg": puzzle_covers()}
    if group == "solved":
        return {"puzzle_solved.jpg": puzzle_solved()}
    if group == "menu":
        return {"bxshtBG.png": sky_bg(), "Boxshtfeat.png": boxshtfeat(), "Lavaglow.png": lavaglow()}
    if group == "splash":
        return {"SPLASH_BG.jpg": splash1(), "SPLASH2_BG.jpg": splash2(), "SPLASH3_BG.bmp": splash3()}
    if group == "story":
        return {"intro1_bg.jpg": story_page("intro1"), "intro2_bg.jpg": story_page("intro2"),
                "gamewin_bg.jpg": story_page("gamewin")}
    return {n: help_page(n) for n in HELP}
