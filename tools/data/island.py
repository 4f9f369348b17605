"""The island painting (2048 x 2048), its sixteen tiles, the two props cut from the finished
painting and the overview map built from its reduced copy.

Every place sits inside the world rectangle the game's area map gives it. The places that
a prop finishes are painted unfinished; the places that a prop hides are painted finished.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import PAL, Canvas, mask_from, mix, noise, rng, shade, texture

W = H = 2048

# Where the sea begins below the shore, per x range (the game's area map).
SHORE_STEPS = [(0, 30, 1330), (30, 50, 1340), (50, 90, 1360), (90, 120, 1380), (120, 150, 1400),
               (150, 170, 1410), (170, 190, 1420), (190, 220, 1440), (220, 240, 1450),
               (240, 260, 1460), (260, 330, 1500), (330, 430, 1550), (430, 520, 1580),
               (520, 660, 1620), (660, 1120, 1650), (1120, 1230, 1620), (1230, 1330, 1600),
               (1330, 1430, 1570), (1430, 1530, 1540), (1530, 1610, 1500), (1610, 1650, 1460),
               (1650, 1680, 1370), (1680, 2048, 1370)]

# What the covering props must hide, in world pixels: the generator paints these shapes
# and the test checks that the props are opaque over every pixel of them.
FOOTPRINTS = {
    "cave": [("ellipse", (1044, 98, 1148, 190), (1040, 96, 1152, 173))],
    "idol": [("poly", [(392, 552), (460, 552), (468, 600), (466, 660), (472, 684),
                       (382, 684), (386, 640), (384, 590)], None)],
    "well": [("ellipse", (1041, 504, 1081, 536), None)],
    "garden": [("rect", (1346, 773, 1557, 1004), None), ("rect", (1553, 801, 1625, 913), None)],
}


def footprint_mask(name):
    """The footprint as an L mask of the whole painting (255 = painted)."""
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    for kind, shape, clip in FOOTPRINTS[name]:
        layer = Image.new("L", (W, H), 0)
        ld = ImageDraw.Draw(layer)
        if kind == "ellipse":
            ld.ellipse(shape, fill=255)
        elif kind == "rect":
            ld.rectangle((shape[0], shape[1], shape[2] - 1, shape[3] - 1), fill=255)
        else:
            ld.polygon(shape, fill=255)
        if clip:
            c = Image.new("L", (W, H), 0)
            ImageDraw.Draw(c).rectangle((clip[0], clip[1], clip[2] - 1, clip[3] - 1), fill=255)
            layer = ImageChops.multiply(layer, c)
        m = ImageChops.lighter(m, layer)
    del d
    return m


def shore_y(x):
    """A smooth shoreline through the step table (sea below it)."""
    pts = [((a + b) / 2, y) for a, b, y in SHORE_STEPS]
    if x <= pts[0][0]:
        return pts[0][1]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0)
            t = t * t * (3 - 2 * t)
            return y0 + (y1 - y0) * t
    return pts[-1][1]


def comp(base, color_img, mask):
    base.paste(color_img, (0, 0), mask)


def blob(d, box, col, light=0.25, dark=0.3, outline=None):
    """A shaded round mass lit from the upper left."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if outline:
        d.ellipse((x0 - 1, y0 - 1, x1 + 1, y1 + 1), fill=outline)
    d.ellipse(box, fill=shade(col, -dark))
    d.ellipse((x0, y0, x1 - w * 0.12, y1 - h * 0.14), fill=col)
    d.ellipse((x0 + w * 0.15, y0 + h * 0.12, x0 + w * 0.5, y0 + h * 0.42), fill=shade(col, light))


class Painter:
    def __init__(self):
        self.r = rng("island")
        self.img = Image.new("RGB", (W, H))
        self.d = ImageDraw.Draw(self.img)

    # ---- helpers ---------------------------------------------------------------------
    def shadow(self, box, strength=90, blur=6, offset=(6, 6)):
        m = mask_from((W, H), lambda d: d.ellipse((box[0] + offset[0], box[1] + offset[1],
                                                   box[2] + offset[0], box[3] + offset[1]),
                                                  fill=strength), blur)
        dark = Image.new("RGB", (W, H), (30, 40, 20))
        self.img.paste(dark, (0, 0), m)

    def sprite(self, box, fn, scale=2):
        x0, y0, x1, y1 = box
        c = Canvas(x1 - x0, y1 - y0, scale)
        fn(c)
        im = c.result()
        base = self.img.crop(box).convert("RGBA")
        base.alpha_composite(im)
        self.img.paste(base.convert("RGB"), (x0, y0))

    def area_tex(self, box, color, amp=16, cell=10, mask_fn=None, blur=2):
        x0, y0, x1, y1 = box
        tex = texture((x1 - x0, y1 - y0), color, self.r, amp=amp, cell=cell)
        m = mask_from((x1 - x0, y1 - y0), mask_fn or (lambda d: d.ellipse(
            (0, 0, x1 - x0 - 1, y1 - y0 - 1), fill=255)), blur)
        self.img.paste(tex, (x0, y0), m)

    # ---- ground ----------------------------------------------------------------------
    def ground(self):
        r = self.r
        sea = texture((W, H), PAL["sea"], r, amp=10, cell=64, grain_amt=6)
        self.img.paste(sea)
        # Lighter shallows near the shore.
        shallow = texture((W, H), PAL["sea_light"], r, amp=10, cell=48, grain_amt=4)
        wob = noise((W, 1), 40, r)
        wob = [wob.getpixel((x, 0)) for x in range(W)]

        def shallow_mask(d):
            pts = [(x, shore_y(x) + 70 + (wob[x] - 128) / 8) for x in range(0, W, 8)]
            d.polygon([(0, 0)] + pts + [(W, pts[-1][1]), (W, 0)], fill=255)
        comp(self.img, shallow, mask_from((W, H), shallow_mask, 24))
        # Wet sand and sand.
        wet = texture((W, H), PAL["sand_wet"], r, amp=10, cell=20)

        def land(off):
            def f(d):
                pts = [(x, shore_y(x) + off + (wob[x] - 128) / 16) for x in range(0, W, 4)]
                d.polygon([(0, 0)] + pts + [(W, pts[-1][1]), (W, 0)], fill=255)
            return f
        comp(self.img, wet, mask_from((W, H), land(6), 2))
        sand = texture((W, H), PAL["sand"], r, amp=14, cell=18)
        comp(self.img, sand, mask_from((W, H), land(-6), 2))
        # Surf line along the water's edge.
        foam = Image.new("RGB", (W, H), (236, 244, 240))

        def surf(d):
            for k, (off, wdt) in enumerate(((8, 4), (22, 3), (40, 2))):
                pts = [(x, shore_y(x) + off + 3 * math.sin(x / (37 + 11 * k))) for x in range(0, W, 6)]
                d.line(pts, fill=200 - 50 * k, width=wdt)
        comp(self.img, foam, mask_from((W, H), surf, 1.2))
        # Grass above the beach.
        grass = texture((W, H), PAL["grass"], r, amp=16, cell=30, grain_amt=14)
        gw = noise((W, 1), 90, r)
        gw = [gw.getpixel((x, 0)) for x in range(W)]

        def grass_mask(d):
            pts = []
            for x in range(0, W, 4):
                top = shore_y(x) - 120 - (gw[x] - 128) / 3
                # The wide beach on the south-west where the boat was wrecked.
                beach = 1335 + (gw[x] - 128) / 10
                if 150 <= x <= 600:
                    top = min(top, beach)
                elif 600 < x < 900:
                    t = (x - 600) / 300
                    top = min(top, beach + (top - beach) * t * t * (3 - 2 * t))
                pts.append((x, top))
            d.polygon([(0, 0)] + pts + [(W, pts[-1][1]), (W, 0)], fill=255)
        comp(self.img, grass, mask_from((W, H), grass_mask, 6))
        # Darker tufts for texture.
        dark = texture((W, H), PAL["grass_dark"], r, amp=10, cell=12)
        tufts = noise((W, H), 22, r).point(lambda v: 0 if v < 150 else min(140, (v - 150) * 4))
        tufts = ImageChops.multiply(tufts, mask_from((W, H), grass_mask, 6))
        comp(self.img, dark, tufts)

    def paths(self):
        dirt = texture((W, H), (196, 168, 112), self.r, amp=12, cell=14)
        routes = [
            [(906, 720), (860, 560), (760, 500), (700, 470)],           # plaza to berries
            [(906, 720), (1000, 600), (1060, 565)],                     # to the well
            [(906, 720), (1050, 660), (1250, 560), (1360, 420)],        # to the clearing
            [(906, 720), (760, 860), (745, 930)],                       # to the school door
            [(906, 720), (900, 900), (900, 1000)],                      # to the right hut
            [(906, 720), (1000, 900), (1130, 1080)],                    # to the food store
            [(906, 720), (640, 760), (420, 760), (300, 870)],            # west
            [(420, 760), (430, 700)],                                   # the idol
            [(300, 870), (200, 1000), (128, 1010)],                     # the gap in the west wall
            [(300, 1000), (300, 1060)],
            [(760, 860), (600, 1050), (520, 1210)],                     # research and fields
            [(600, 1050), (420, 1330), (420, 1400)],                    # down to the beach
            [(1130, 1080), (1250, 1200), (1330, 1260)],                 # the temple
            [(1000, 900), (1320, 880)],                                 # the garden
            [(860, 560), (940, 400), (1060, 210)],                      # the cave
            [(760, 500), (600, 300), (420, 260), (330, 290)],           # the lagoon
            [(600, 300), (600, 215)],
        ]

        def f(d):
            for route in routes:
                d.line(route, fill=230, width=18, joint="curve")
                for p in route:
                    d.ellipse((p[0] - 9, p[1] - 9, p[0] + 9, p[1] + 9), fill=230)
            d.ellipse((786, 600, 1026, 840), fill=255)
        m = mask_from((W, H), f, 5)
        edge = noise((W, H), 6, self.r).point(lambda v: 255 if v > 90 else v * 2)
        comp(self.img, dirt, ImageChops.multiply(m, edge))
        # The plaza: open, well-trodden sand with a few footprints of a fire ring.
        sand = texture((W, H), (214, 188, 134), self.r, amp=10, cell=10)
        comp(self.img, sand, mask_from((W, H), lambda d: d.ellipse((796, 610, 1016, 830), fill=255), 10))

    # ---- edges -----------------------------------------------------------------------
    def jungle_mask(self):
        r = rng("jungle-edge")
        wob = noise((W, 1), 50, r)

        def f(d):
            # Top band.
            pts = [(x, 150 + (wob.getpixel((x, 0)) - 128) / 10) for x in range(0, W, 8)]
            d.polygon([(0, 0)] + pts + [(W, 0)], fill=255)
            # Left wall, deeper near the top, with the path gap.
            left = [(0, 0), (95, 0)]
            for y in range(0, 1340, 10):
                xw = 100 if y < 1000 else 118
                if 975 <= y <= 1050:
                    xw = 70
                if y > 1273:
                    xw = 36
                left.append((xw + (wob.getpixel((y % W, 0)) - 128) / 12, y))
            left.append((0, 1340))
            d.polygon(left, fill=255)
            # Right wall.
            right = [(W, 0), (1600, 0)]
            for y in range(0, 1380, 10):
                xw = 1600 if y < 1230 else 1660
                right.append((xw + (wob.getpixel(((y * 3) % W, 0)) - 128) / 12, y))
            right.append((W, 1380))
            d.polygon(right, fill=255)
        return mask_from((W, H), f, 3)

    def jungle(self):
        m = self.jungle_mask()
        base = texture((W, H), (34, 78, 34), self.r, amp=14, cell=20)
        comp(self.img, base, m)
        # Tree canopies, drawn back to front.
        r = rng("canopies")
        layer = Image.new("RGB", (W, H))
        lm = Image.new("L", (W, H), 0)
        ld, lmd = ImageDraw.Draw(layer), ImageDraw.Draw(lm)
        spots = []
        for _ in range(2600):
            x, y = r.randint(-20, W + 20), r.randint(-20, 1400)
            if m.getpixel((min(W - 1, max(0, x)), min(H - 1, max(0, y)))) > 200:
                spots.append((y, x, r.randint(16, 34), r.random()))
        spots.sort()
        for y, x, rad, t in spots:
            col = mix(PAL["leaf_dark"], PAL["leaf"], t * 0.8)
            if t > 0.85:
                col = (86, 124, 40)  # a lighter palm
            box = (x - rad, y - rad * 0.85, x + rad, y + rad * 0.85)
            blob(ld, box, col, 0.22, 0.45)
            lmd.ellipse(box, fill=255)
        comp(self.img, layer, ImageChops.multiply(lm, m.filter(ImageFilter.GaussianBlur(2))))
        # A soft shadow where the jungle meets the open ground.
        edge = ImageChops.subtract(m.filter(ImageFilter.GaussianBlur(10)), m)
        comp(self.img, Image.new("RGB", (W, H), (40, 60, 25)), edge.point(lambda v: v // 2))

    def rock_mass(self, mask, seed, boxes):
        """Cliff rock inside a mask: a textured face covered in lit boulders."""
        r = rng(seed)
        rock = texture((W, H), (138, 118, 96), r, amp=20, cell=7)
        comp(self.img, rock, mask)
        layer = Image.new("RGB", (W, H))
        lm = Image.new("L", (W, H), 0)
        ld, lmd = ImageDraw.Draw(layer), ImageDraw.Draw(lm)
        spots = []
        for x0, y0, x1, y1 in boxes:
            area = (x1 - x0) * (y1 - y0)
            for _ in range(max(4, area // 260)):
                spots.append((r.uniform(y0, y1), r.uniform(x0, x1), r.uniform(9, 17)))
        spots.sort()
        for y, x, s in spots:
            col = mix((118, 100, 82), (170, 150, 124), r.random())
            box = (x - s, y - s * 0.75, x + s, y + s * 0.75)
            blob(ld, box, col, 0.3, 0.35, (70, 56, 44))
            lmd.ellipse((box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1), fill=255)
        comp(self.img, layer, ImageChops.multiply(lm, mask))
        # A shadow on the ground along the foot of the rock.
        foot = ImageChops.subtract(mask.filter(ImageFilter.GaussianBlur(6)), mask)
        comp(self.img, Image.new("RGB", (W, H), (50, 60, 30)), foot.point(lambda v: min(255, v * 2)))

    def north_cliffs(self):
        wob = noise((W, 1), 30, rng("north"))

        def top(x):
            base = 106 + (wob.getpixel((x, 0)) - 128) / 10
            if 1020 <= x <= 1172:
                base = min(base, 86)
            return base

        def bottom(x):
            b = 166 + (wob.getpixel(((x * 7) % W, 0)) - 128) / 14
            if 1020 <= x <= 1172:
                b = 180
            return b

        def f(d):
            up = [(x, top(x)) for x in range(0, W, 4)] + [(W, top(W - 1))]
            dn = [(W, bottom(W - 1))] + [(x, bottom(x)) for x in range(W - 4, -1, -4)]
            d.polygon(up + dn, fill=255)
        m = mask_from((W, H), f, 1.5)
        self.rock_mass(m, "north-rock", [(0, 96, 1030, 176), (1165, 96, W, 176), (1020, 80, 1175, 96)])
        # A lit upper lip where the jungle ends.
        lip = mask_from((W, H), lambda d: d.line([(x, top(x) + 2) for x in range(0, W, 4)], fill=170, width=4), 1)
        comp(self.img, Image.new("RGB", (W, H), (196, 178, 146)), lip)

    def garden_cliffs(self):
        rects = [(1484, 580, 1600, 713), (1435, 685, 1598, 709), (1383, 711, 1608, 771),
                 (1345, 731, 1608, 771)]

        def f(d):
            for x0, y0, x1, y1 in rects:
                d.rounded_rectangle((x0 + 2, y0 + 2, x1 - 2, y1 - 4), 14, fill=255)
        m = mask_from((W, H), f, 2)
        self.rock_mass(m, "garden-rock", [(x0 + 8, y0 + 6, x1 - 8, y1 - 8) for x0, y0, x1, y1 in rects])

    def west_gap(self):
        # The path through the left wall.
        sand = texture((200, 120), (204, 176, 120), self.r, amp=12, cell=8)
        m = mask_from((200, 120), lambda d: d.polygon(
            [(0, 24), (160, 20), (200, 40), (200, 80), (150, 96), (0, 92)], fill=255), 4)
        self.img.paste(sand, (0, 962), m)

    # ---- places ----------------------------------------------------------------------
    def creek(self, finished):
        d = self.d
        # Water coming down through the cliffs from the jungle (same in both versions).
        water = (60, 150, 196)
        bed = [(262 + 10 * math.sin(y / 19), y) for y in range(0, 124, 6)]
        m = mask_from((W, H), lambda dd: dd.line(bed, fill=255, width=40, joint="curve"), 2)
        comp(self.img, Image.new("RGB", (W, H), (86, 96, 70)), m)
        m = mask_from((W, H), lambda dd: dd.line(bed, fill=255, width=28, joint="curve"), 1.5)
        comp(self.img, Image.new("RGB", (W, H), water), m)
        for y in range(6, 116, 11):
            x = 262 + 10 * math.sin(y / 19)
            d.line([(x - 6, y), (x + 2, y + 3)], fill=(170, 220, 236), width=2)
        # Below the cliffs the creek goes on from where the upper bed ends.
        lower = [(262, 120), (278, 170), (270, 220), (252, 268), (246, 312)]
        if not finished:
            # The dry stream bed below the rock fall.
            m = mask_from((W, H), lambda dd: dd.line(lower, fill=255, width=34, joint="curve"), 3)
            comp(self.img, texture((W, H), (176, 150, 108), self.r, amp=16, cell=6), m)
            for i in range(40):
                x = 246 + self.r.randint(-14, 30)
                y = 160 + i * 4
                d.ellipse((x, y, x + 5, y + 3), fill=(150, 140, 124))
            # The rock fall: grey boulders jammed across the creek.
            rr = rng("rockfall")
            for _ in range(34):
                x, y = rr.randint(214, 336), rr.randint(118, 204)
                s = rr.randint(8, 18)
                blob(d, (x - s, y - s * 0.8, x + s, y + s * 0.8), (142, 134, 122), 0.3, 0.4, (70, 62, 54))
        else:
            m = mask_from((W, H), lambda dd: dd.line(lower, fill=255, width=30, joint="curve"), 2)
            comp(self.img, Image.new("RGB", (W, H), (52, 120, 160)), m)
            m = mask_from((W, H), lambda dd: dd.line(lower, fill=255, width=22, joint="curve"), 2)
            comp(self.img, Image.new("RGB", (W, H), water), m)
            # Ripples along the middle of the water.
            for y in range(124, 304, 10):
                k = next(i for i in range(len(lower) - 1) if lower[i + 1][1] >= y)
                (xa, ya), (xb, yb) = lower[k], lower[k + 1]
                x = xa + (xb - xa) * (y - ya) / (yb - ya)
                d.line([(x - 4, y - 2), (x + 4, y + 2)], fill=(190, 230, 240), width=2)
            # A few clean rocks along the banks.
            for x, y in ((236, 130), (310, 150), (300, 230), (222, 250)):
                blob(d, (x - 9, y - 7, x + 9, y + 7), (150, 142, 130), 0.3, 0.4, (80, 72, 62))

    def lagoon_shape(self, d, fill, grow=0):
        # A rounded basin (a superellipse) over the lagoon's water cells.
        cx, cy, rx, ry = 256, 396, 118 + grow, 86 + grow
        pts = []
        for k in range(96):
            a = 2 * math.pi * k / 96
            ca, sa = math.cos(a), math.sin(a)
            pts.append((cx + rx * math.copysign(abs(ca) ** (2 / 3), ca),
                        cy + ry * math.copysign(abs(sa) ** (2 / 3), sa)))
        d.polygon(pts, fill=fill)

    def lagoon(self, finished):
        if not finished:
            # A dry grassy basin: a darker rim and cracked mud in the middle.
            m = mask_from((W, H), lambda d: self.lagoon_shape(d, 255, 4), 6)
            comp(self.img, texture((W, H), (126, 150, 70), self.r, amp=16, cell=8), m)
            m2 = mask_from((W, H), lambda d: d.ellipse((190, 352, 330, 450), fill=255), 10)
            comp(self.img, texture((W, H), (170, 150, 100), self.r, amp=14, cell=6), m2)
            d = self.d
            rr = rng("cracks")
            for _ in range(28):
                x, y = rr.randint(206, 314), rr.randint(366, 436)
                d.line([(x, y), (x + rr.randint(-10, 10), y + rr.randint(-6, 6))], fill=(132, 112, 74))
            rim = mask_from((W, H), lambda d: self.lagoon_shape(d, 255, 6), 2)
            rim = ImageChops.subtract(rim, mask_from((W, H), lambda d: self.lagoon_shape(d, 255, 0), 3))
            comp(self.img, Image.new("RGB", (W, H), (88, 112, 52)), rim)
        else:
            d0 = mask_from((W, H), lambda d: self.lagoon_shape(d, 255, 4), 2)
            comp(self.img, texture((W, H), (196, 176, 120), self.r, amp=10, cell=8), d0)
            m = mask_from((W, H), lambda d: self.lagoon_shape(d, 255, 0), 1.5)
            deep = texture((W, H), (40, 140, 190), self.r, amp=10, cell=30)
            comp(self.img, deep, m)
            core = mask_from((W, H), lambda d: d.ellipse((178, 350, 340, 450), fill=255), 18)
            comp(self.img, texture((W, H), (28, 110, 168), self.r, amp=8, cell=30), core)
            d = self.d
            for i in range(16):
                x = 170 + (i * 47) % 180
                y = 330 + (i * 29) % 130
                d.line([(x, y), (x + 12, y)], fill=(170, 220, 236), width=2)

    def berry_bushes(self):
        d = self.d
        # The trampled strip in front.
        m = mask_from((W, H), lambda dd: dd.rounded_rectangle((614, 442, 881, 490), 18, fill=255), 5)
        comp(self.img, texture((W, H), (180, 160, 104), self.r, amp=14, cell=6), m)
        rr = rng("berries")
        spots = []
        for _ in range(70):
            if rr.random() < 0.75:
                x, y = rr.randint(640, 792), rr.randint(306, 410)
            else:
                x, y = rr.randint(818, 866), rr.randint(316, 384)
            spots.append((y, x, rr.randint(16, 24)))
        spots.sort()
        self.shadow((630, 300, 880, 430), 80, 8, (8, 8))
        for y, x, s in spots:
            blob(d, (x - s, y - s * 0.8, x + s, y + s * 0.8), mix(PAL["leaf_dark"], PAL["leaf"], rr.random()),
                 0.25, 0.4, (30, 60, 24))
            for _ in range(3):
                lx, ly = x + rr.randint(-s // 2, s // 2), y + rr.randint(-s // 2, s // 3)
                d.ellipse((lx, ly, lx + 5, ly + 3), fill=PAL["leaf_light"])

    def magic_plant(self):
        def f(c):
            # A twisted trunk with broad pale leaves and no fruit.
            c.limb((36, 36), (36, 16), 5, (120, 84, 60), PAL["outline"])
            for a in range(0, 360, 45):
                ex = 36 + 22 * math.cos(math.radians(a))
                ey = 16 + 10 * math.sin(math.radians(a))
                c.line([(36, 14), (ex, ey)], (120, 170, 120), 5, PAL["outline"], 0.8)
            c.ellipse((26, 6, 46, 22), (140, 190, 140), PAL["outline"])
            c.ellipse((31, 9, 41, 16), (176, 216, 168))
        self.shadow((572, 196, 640, 214), 70, 4)
        self.sprite((568, 175, 640, 213), f)

    def cactus(self):
        def f(c):
            c.rect((24, 6, 34, 38), (78, 140, 70), PAL["outline"], 1, 5)
            c.rect((12, 14, 20, 28), (78, 140, 70), PAL["outline"], 1, 4)
            c.rect((38, 10, 46, 26), (78, 140, 70), PAL["outline"], 1, 4)
            c.rect((18, 24, 26, 29), (78, 140, 70))
            c.rect((33, 21, 40, 26), (78, 140, 70))
            c.line([(28, 8), (28, 36)], (120, 186, 100), 1.5)
            for x, y in ((29, 5), (16, 13), (42, 9)):
                c.circle((x, y), 3, (246, 220, 236))
                c.circle((x, y), 1.2, (250, 200, 60))
        self.shadow((876, 200, 926, 216), 70, 4)
        self.sprite((869, 177, 926, 215), f)

    def idol(self):
        """The carved idol on the giant rock (hidden under the uncarved rock until carved)."""
        d = self.d
        # The rock's foot.
        blob(d, (356, 676, 476, 726), (128, 120, 110), 0.2, 0.3, (70, 64, 56))
        fp = FOOTPRINTS["idol"][0][1]

        def f(c):
            pts = [(x - 377, y - 543) for x, y in fp]
            c.poly(pts, (150, 130, 110), (70, 56, 44), 1)
            # A carved face: brow, deep eyes, long nose, wide mouth.
            c.rect((20, 20, 80, 30), (170, 150, 126), (90, 70, 54), 1, 3)
            c.ellipse((26, 34, 44, 48), (60, 40, 30))
            c.ellipse((56, 34, 74, 48), (60, 40, 30))
            c.circle((35, 41), 3, (250, 220, 120))
            c.circle((65, 41), 3, (250, 220, 120))
            c.poly([(50, 34), (44, 70), (56, 70)], (176, 156, 130), (90, 70, 54), 0.8)
            c.rect((30, 80, 70, 92), (80, 52, 40), (60, 40, 30), 1, 4)
            c.rect((34, 82, 66, 86), (220, 210, 190))
            for y in (104, 116, 128):
                c.line([(18, y), (82, y)], (120, 100, 80), 2)
        self.sprite((377, 543, 477, 688), f)

    def strange_plant(self):
        def f(c):
            for i, a in enumerate(range(-80, 81, 20)):
                rad = math.radians(a - 90)
                L = 34 if i % 2 else 26
                tip = (42 + L * math.cos(rad), 66 + L * math.sin(rad) * 1.4)
                c.poly([(38, 66), tip, (46, 66)], (110, 60, 140) if i % 2 else (70, 130, 110),
                       PAL["outline"], 0.8)
                c.circle(tip, 3, (250, 120, 200))
            c.ellipse((30, 58, 54, 74), (90, 70, 60), PAL["outline"])
        self.shadow((150, 610, 225, 640), 70, 5)
        self.sprite((140, 558, 225, 639), f)

    def well(self):
        """The open stone well; its dark mouth is the footprint the cover hides."""
        d = self.d
        self.shadow((996, 490, 1126, 560), 90, 6)
        # Worn flagstones around it.
        m = mask_from((W, H), lambda dd: dd.ellipse((996, 488, 1124, 560), fill=255), 3)
        comp(self.img, texture((W, H), (176, 166, 146), self.r, amp=16, cell=5), m)
        # The ring wall, drawn as stones.
        for i in range(20):
            a = i / 20 * 2 * math.pi
            cx, cy = 1061 + 30 * math.cos(a), 520 + 22 * math.sin(a)
            blob(d, (cx - 9, cy - 7, cx + 9, cy + 7), (168, 158, 146), 0.3, 0.35, (80, 72, 64))
        # The front face of the wall.
        d.rectangle((1031, 536, 1091, 548), fill=(140, 130, 118))
        for x in range(1031, 1091, 12):
            d.line([(x, 536), (x, 548)], fill=(96, 88, 80))
        d.line([(1031, 542), (1091, 542)], fill=(96, 88, 80))
        # The dark mouth with a glint of water.
        d.ellipse(FOOTPRINTS["well"][0][1], fill=(24, 30, 40))
        d.ellipse((1048, 516, 1074, 532), fill=(30, 60, 90))
        d.line([(1054, 522), (1064, 522)], fill=(140, 190, 220), width=2)

    def old_building(self):
        """A weathered, open-sided building on posts with a sagging thatch roof."""
        x0, y0, x1, y1 = 461, 800, 752, 935

        def f(c):
            w, h = x1 - x0, y1 - y0
            # Floor platform.
            c.rect((8, 70, w - 6, h - 12), (150, 112, 70), PAL["outline"], 1, 3)
            for x in range(14, w - 10, 14):
                c.line([(x, 72), (x, h - 14)], (122, 88, 52), 1)
            # Posts.
            for x in (18, 90, 170, 250, w - 18):
                c.rect((x - 4, 40, x + 4, h - 10), (110, 76, 44), PAL["outline"], 1, 1)
            # Roof: broad thatch, patched.
            c.poly([(0, 52), (30, 6), (w - 30, 6), (w, 52)], PAL["thatch"], PAL["outline"], 1.2)
            for x in range(10, w - 10, 9):
                c.line([(x, 10), (x - 6, 50)], PAL["thatch_dark"], 1)
            c.poly([(120, 14), (160, 14), (150, 40), (126, 42)], (170, 136, 70))
            c.rect((24, 50, w - 24, 58), (150, 114, 56), PAL["outline"], 0.8)
            # The doorway on the right.
            c.rect((w - 23, 88, w - 2, h - 2), (70, 46, 26), PAL["outline"], 1, 2)
            c.rect((w - 20, 92, w - 5, h - 6), (96, 66, 38))
        self.shadow((x0 + 10, y0 + 60, x1 + 10, y1 + 10), 100, 10)
        self.sprite((x0, y0, x1, y1 + 1), f)

    def hut_site(self, box):
        """An empty cleared plot: packed earth with corner stones and a few stakes."""
        x0, y0, x1, y1 = box
        m = mask_from((W, H), lambda d: d.rounded_rectangle((x0 + 4, y0 + 6, x1 - 4, y1 - 4), 16, fill=255), 4)
        comp(self.img, texture((W, H), (172, 140, 96), self.r, amp=14, cell=6), m)
        d = self.d
        for cx, cy in ((x0 + 14, y0 + 16), (x1 - 14, y0 + 16), (x0 + 14, y1 - 14), (x1 - 14, y1 - 14)):
            blob(d, (cx - 7, cy - 5, cx + 7, cy + 5), (150, 142, 128), 0.3, 0.4, (80, 72, 62))
        d.line([(x0 + 14, y0 + 16), (x1 - 14, y0 + 16)], fill=(140, 112, 76), width=1)
        d.line([(x0 + 14, y1 - 14), (x1 - 14, y1 - 14)], fill=(140, 112, 76), width=1)

    def research_table(self):
        """A bare work table under a small awning."""
        x0, y0 = 473, 1002

        def f(c):
            c.rect((20, 40, 240, 70), (166, 120, 70), PAL["outline"], 1.2, 3)
            c.rect((20, 40, 240, 48), (196, 150, 96))
            for x in (28, 228):
                c.rect((x - 4, 68, x + 4, 96), (110, 76, 44), PAL["outline"], 1)
            c.rect((90, 70, 98, 94), (110, 76, 44), PAL["outline"], 1)
            c.rect((160, 70, 168, 94), (110, 76, 44), PAL["outline"], 1)
            # Two low stools.
            c.ellipse((60, 80, 82, 92), (140, 98, 56), PAL["outline"])
            c.ellipse((180, 80, 202, 92), (140, 98, 56), PAL["outline"])
        self.shadow((490, 1040, 725, 1106), 90, 8)
        self.sprite((x0, y0, 731, 1108), f)

    def fields(self):
        """Untilled rough grass with tussocks and stones."""
        x0, y0, x1, y1 = 356, 1217, 712, 1307
        m = mask_from((W, H), lambda d: d.rounded_rectangle((x0 + 4, y0 + 4, x1 - 4, y1 - 4), 20, fill=255), 6)
        comp(self.img, texture((W, H), (134, 150, 72), self.r, amp=22, cell=5), m)
        d = self.d
        rr = rng("fields")
        for _ in range(90):
            x, y = rr.randint(x0 + 10, x1 - 10), rr.randint(y0 + 8, y1 - 8)
            col = (96, 128, 50) if rr.random() < 0.8 else (150, 140, 120)
            for k in range(4):
                d.line([(x, y), (x + rr.randint(-4, 4), y - rr.randint(3, 7))], fill=col, width=1)

    def food_store(self):
        """An empty shelter with racks: a lean-to roof on posts."""
        x0, y0, x1, y1 = 1084, 1076, 1187, 1199

        def f(c):
            w, h = x1 - x0, y1 - y0
            c.rect((6, 40, w - 6, h - 6), (160, 124, 80), PAL["outline"], 1, 2)
            for y in (60, 80, 100):
                c.line([(10, y), (w - 10, y)], (110, 76, 44), 2.5)
            for x in (10, w - 10, w // 2):
                c.rect((x - 3, 28, x + 3, h - 6), (110, 76, 44), PAL["outline"], 1)
            c.poly([(0, 36), (14, 2), (w - 14, 2), (w, 36)], PAL["thatch"], PAL["outline"], 1.2)
            for x in range(8, w - 6, 7):
                c.line([(x, 5), (x - 4, 34)], PAL["thatch_dark"], 1)
        self.shadow((x0 + 4, y0 + 30, x1 + 8, y1 + 6), 90, 8)
        self.sprite((x0, y0, x1, y1), f)

    def rocks(self):
        d = self.d
        for box, seed in (((1062, 835, 1232, 985), "rockA"), ((743, 1191, 900, 1326), "rockB")):
            x0, y0, x1, y1 = box
            self.shadow((x0 + 6, y0 + 20, x1 + 6, y1 + 4), 110, 10)
            rr = rng(seed)
            blob(d, (x0 + 4, y0 + 10, x1 - 4, y1 - 2), (140, 130, 118), 0.25, 0.35, (66, 58, 50))
            for _ in range(6):
                cx, cy = rr.randint(x0 + 30, x1 - 30), rr.randint(y0 + 30, y1 - 30)
                s = rr.randint(18, 34)
                blob(d, (cx - s, cy - s * 0.8, cx + s, cy + s * 0.8), (150, 140, 126), 0.3, 0.3)
            # Moss on the top.
            d.ellipse((x0 + 30, y0 + 18, x0 + 80, y0 + 38), fill=(98, 132, 60))

    def cave(self):
        """The open cave mouth in the north cliff (under the boulder while closed)."""
        kind, box, clip = FOOTPRINTS["cave"][0]
        m = footprint_mask("cave")
        dark = Image.new("RGB", (W, H), (20, 16, 18))
        # A rim of lighter stone round the arch.
        rim = mask_from((W, H), lambda d: d.ellipse((box[0] - 6, box[1] - 6, box[2] + 6, box[3] + 6), fill=255))
        rim = ImageChops.multiply(rim, mask_from((W, H), lambda d: d.rectangle((1030, 86, 1160, 174), fill=255)))
        comp(self.img, texture((W, H), (120, 100, 84), self.r, amp=16, cell=4), rim)
        comp(self.img, dark, m)
        inner = mask_from((W, H), lambda d: d.ellipse((1064, 120, 1128, 190), fill=200), 8)
        inner = ImageChops.multiply(inner, m)
        comp(self.img, Image.new("RGB", (W, H), (54, 42, 40)), inner)
        # The strip before it: a little stony ledge.
        m2 = mask_from((W, H), lambda d: d.rounded_rectangle((990, 174, 1156, 202), 10, fill=255), 3)
        comp(self.img, texture((W, H), (170, 150, 118), self.r, amp=14, cell=5), m2)

    def clearing(self):
        m = mask_from((W, H), lambda d: d.ellipse((1206, 182, 1526, 486), fill=255), 30)
        comp(self.img, texture((W, H), (122, 168, 72), self.r, amp=12, cell=16), m)
        d = self.d
        rr = rng("clearing")
        for _ in range(60):
            x, y = rr.randint(1220, 1510), rr.randint(190, 480)
            col = (250, 246, 232) if rr.random() < 0.5 else (246, 214, 80)
            d.ellipse((x, y, x + 2, y + 2), fill=col)

    def garden(self):
        """The dead, grey flower patch (hidden under the restored garden)."""
        soil = texture((W, H), (150, 136, 112), self.r, amp=18, cell=5)
        edge = mask_from((W, H), lambda d: (d.rounded_rectangle((1336, 763, 1567, 1014), 30, fill=255),
                                            d.rounded_rectangle((1543, 791, 1635, 923), 24, fill=255)), 8)
        comp(self.img, soil, edge)
        m = footprint_mask("garden").filter(ImageFilter.GaussianBlur(1))
        comp(self.img, soil, m)
        d = self.d
        rr = rng("deadgarden")
        for _ in range(160):
            x, y = rr.randint(1352, 1550), rr.randint(780, 998)
            if rr.random() < 0.3:
                x, y = rr.randint(1556, 1620), rr.randint(806, 908)
            top = (x + rr.randint(-3, 3), y - rr.randint(5, 10))
            d.line([(x, y), top], fill=(110, 92, 70))
            d.ellipse((top[0] - 2, top[1] - 2, top[0] + 2, top[1] + 1), fill=(128, 116, 104))
        # A dry, cracked pool bed.
        d.ellipse((1420, 860, 1490, 900), fill=(120, 112, 98))
        d.ellipse((1426, 864, 1484, 894), fill=(150, 142, 126))

    def lily(self):
        def f(c):
            c.limb((30, 60), (30, 18), 3, (70, 140, 60), PAL["outline"], 0.8)
            c.ellipse((10, 46, 30, 56), (80, 160, 70), PAL["outline"], 0.8)
            c.ellipse((30, 40, 52, 50), (80, 160, 70), PAL["outline"], 0.8)
            for a in range(0, 360, 60):
                ex = 30 + 12 * math.cos(math.radians(a))
                ey = 14 + 7 * math.sin(math.radians(a))
                c.line([(30, 14), (ex, ey)], (250, 240, 250), 5, PAL["outline"], 0.6)
            c.circle((30, 14), 4, (250, 200, 60))
        self.shadow((1500, 540, 1550, 560), 70, 4)
        self.sprite((1490, 496, 1551, 560), f)

    def rose(self):
        def f(c):
            c.ellipse((6, 18, 54, 62), (50, 110, 44), PAL["outline"])
            c.ellipse((12, 22, 40, 46), (70, 140, 56))
            for x, y in ((18, 26), (38, 30), (26, 42), (44, 46), (14, 48)):
                c.circle((x, y), 5, (210, 40, 70))
                c.circle((x - 1, y - 1), 2, (250, 120, 140))
        self.shadow((1530, 1120, 1585, 1148), 70, 4)
        self.sprite((1525, 1083, 1585, 1148), f)

    def temple(self, finished):
        x0, y0, x1, y1 = 1301, 1221, 1544, 1413
        # A paved court under the temple (same in both versions, so the edges match).
        m = mask_from((W, H), lambda d: d.rounded_rectangle((x0 + 2, y0 + 4, x1 - 2, y1 - 2), 14, fill=255), 3)
        comp(self.img, texture((W, H), (186, 170, 140), self.r, amp=14, cell=5), m)
        d = self.d
        rr = rng("temple")
        if not finished:
            # Tumbled ruins: broken column stumps and scattered blocks.
            for cx in (1340, 1390, 1450, 1500):
                d.rectangle((cx - 10, 1260, cx + 10, 1280 + rr.randint(0, 20)), fill=(160, 148, 128),
                            outline=(90, 80, 68))
                d.ellipse((cx - 10, 1254, cx + 10, 1266), fill=(190, 178, 156), outline=(90, 80, 68))
            for _ in range(26):
                x, y = rr.randint(x0 + 14, x1 - 30), rr.randint(y0 + 60, y1 - 20)
                wdt, hgt = rr.randint(12, 26), rr.randint(8, 14)
                d.rectangle((x, y + 3, x + wdt, y + hgt + 3), fill=(90, 82, 70))
                d.rectangle((x, y, x + wdt, y + hgt), fill=(168, 156, 136), outline=(96, 86, 72))
                d.line([(x + 1, y + 1), (x + wdt - 1, y + 1)], fill=(206, 196, 176))
            for _ in range(12):
                x, y = rr.randint(x0 + 10, x1 - 10), rr.randint(y0 + 10, y1 - 10)
                d.ellipse((x, y, x + 10, y + 6), fill=(100, 140, 60))
        else:
            def f(c):
                w = x1 - x0
                # Steps.
                for i in range(5):
                    c.rect((30 - i * 6, 150 + i * 7, w - 30 + i * 6, 158 + i * 7), (196, 184, 160),
                           (96, 86, 72), 0.8)
                # Walls and columns.
                c.rect((40, 70, w - 40, 152), (178, 164, 140), (90, 80, 68), 1.2)
                for cx in range(56, w - 40, 30):
                    c.rect((cx - 6, 74, cx + 6, 150), (210, 198, 176), (96, 86, 72), 0.8)
                c.rect((w / 2 - 16, 100, w / 2 + 16, 152), (60, 42, 30), (50, 34, 24), 1, 4)
                # Stepped roof.
                c.poly([(26, 74), (60, 36), (w - 60, 36), (w - 26, 74)], (190, 110, 70), (90, 50, 30), 1.2)
                c.poly([(70, 38), (100, 8), (w - 100, 8), (w - 70, 38)], (206, 126, 80), (90, 50, 30), 1.2)
                c.circle((w / 2, 20), 6, (250, 210, 80))
            self.shadow((x0 + 30, y0 + 60, x1 - 40, y1 - 36), 90, 8)
            self.sprite((x0 + 6, y0 + 8, x1 - 6, y1 - 6), f)

    def treasure_mound(self):
        m = mask_from((W, H), lambda d: d.ellipse((1090, 1336, 1160, 1396), fill=255), 8)
        comp(self.img, texture((W, H), (150, 130, 86), self.r, amp=12, cell=6), m)
        d = self.d
        d.arc((1100, 1346, 1150, 1380), 200, 340, fill=(180, 160, 112), width=2)
        d.line([(1118, 1362), (1132, 1370)], fill=(120, 100, 68), width=2)
        d.line([(1132, 1362), (1118, 1370)], fill=(120, 100, 68), width=2)

    def trees(self):
        """A few palms and shrubs scattered on open ground, away from every place."""
        d = self.d
        spots = [(140, 720), (170, 840), (540, 640), (640, 560), (940, 280), (1180, 620),
                 (1260, 700), (1290, 1080), (1440, 1100), (1560, 420), (860, 1120), (720, 1160),
                 (180, 1180), (1000, 1420), (1230, 1480), (460, 480), (500, 400), (1200, 1000),
                 (150, 250), (1580, 1180), (780, 200), (990, 330), (1320, 560)]
        for i, (x, y) in enumerate(spots):
            self.shadow((x - 20, y - 4, x + 24, y + 12), 80, 5)
            blob(d, (x - 22, y - 30, x + 22, y + 6), mix(PAL["leaf_dark"], PAL["leaf"], (i % 5) / 5),
                 0.25, 0.4, (30, 60, 24))
            blob(d, (x - 14, y - 40, x + 12, y - 16), PAL["leaf"], 0.3, 0.3)


def paint(finished):
    p = Painter()
    steps = [p.ground, p.paths, p.clearing, p.jungle, p.north_cliffs, p.garden_cliffs,
             p.west_gap, p.cave, p.trees, lambda: p.creek(finished), lambda: p.lagoon(finished),
             p.magic_plant, p.cactus, p.berry_bushes, p.strange_plant, p.idol, p.well,
             p.old_building]
    steps += [lambda b=b: p.hut_site(b) for b in ((834, 961, 966, 1078), (235, 847, 379, 1000),
                                                  (230, 1058, 379, 1202))]
    steps += [p.research_table, p.fields, p.food_store, p.rocks, p.garden, p.lily, p.rose,
              lambda: p.temple(finished), p.treasure_mound]
    for i, step in enumerate(steps):
        # Each place draws from its own stream, so the finished painting differs only
        # where its places differ.
        p.r = rng("island-step-%d" % i)
        step()
    return p.img


_CACHE = {}


def painting(finished=False):
    if finished not in _CACHE:
        _CACHE[finished] = paint(finished)
    return _CACHE[finished]


def keep_painting(finished, img):
    """Hand a painting made elsewhere to this process."""
    _CACHE[finished] = img


def finished_painting():
    """The finished island: equal to the unfinished one except inside the two props."""
    base = painting(False).copy()
    fin = painting(True)
    from manifest import JPEG_PROPS
    for rect in JPEG_PROPS.values():
        x0, y0, x1, y1 = rect
        # Only the inner part differs; a 6-px border keeps the unfinished pixels.
        inner = (x0 + 6, y0 + 6, x1 - 6, y1 - 6)
        base.paste(fin.crop(inner), inner[:2])
    return base


def build(_=None):
    from manifest import JPEG_PROPS
    import screens
    img = painting(False)
    out = {}
    for r in range(4):
        for c in range(4):
            out["MapX%dY%d.jpg" % (c, r)] = img.crop((512 * c, 512 * r, 512 * c + 512, 512 * r + 512))
    fin = finished_painting()
    for name, rect in JPEG_PROPS.items():
        out[name] = fin.crop(rect)
    out["overview_bg.jpg"] = screens.overview(img.crop((0, 0, 1680, 1680)).resize((420, 420), Image.BOX))
    return out
