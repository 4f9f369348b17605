"""Villager sheets: bodies (walking), work poses and heads, for women and men.

Every frame is the 40 x 65 sprite box. Bodies hold the figure from the neck down with the
feet on row 62 and the neck at (20, 20); heads sit within rows 4-24 with the chin at (20, 24).
Sheet rows are looks (skin, build, dress) for bodies and faces (skin, hair) for heads; men's
row 19 is the Golden Child.
"""

import math

from PIL import Image, ImageChops

from common import Canvas, mix, shade

FW, FH = 40, 65
OUT = (52, 30, 18)
OW = 0.8

SKINS = [(240, 198, 152), (218, 164, 112), (186, 128, 80), (146, 94, 58), (108, 70, 44)]
GOLD_SKIN = (246, 196, 64)
DRESS = [(196, 52, 40), (232, 128, 40), (60, 130, 150), (150, 60, 120), (236, 206, 90),
         (70, 130, 60), (120, 80, 50), (240, 236, 220)]
HAIR = [(34, 26, 22), (72, 44, 28), (112, 70, 38), (146, 64, 30), (38, 30, 26), (180, 176, 168),
        (230, 226, 216), (60, 38, 24), (190, 148, 78), (28, 22, 20)]

PARTS = ["female-bodies", "male-bodies", "female-actions", "male-actions", "female-heads",
         "male-heads"]


def look(sex, row):
    """The body look of a sheet row."""
    golden = sex == "male" and row == 19
    return {
        "sex": sex,
        "skin": GOLD_SKIN if golden else SKINS[(row * 2 + (row // 5)) % 5],
        "dress": (250, 240, 200) if golden else DRESS[(row * 3 + (1 if sex == "male" else 0)) % 8],
        "trim": (250, 220, 90) if golden else DRESS[(row * 5 + 2) % 8],
        "broad": (row // 2) % 3 == 1,
        "necklace": row % 3 != 1,
        "golden": golden,
        "top": row % 4,  # women: style of the top; men: style of the loincloth
    }


def mirror_pts(pts, mirror):
    return [(FW - x, y) if mirror else (x, y) for x, y in pts]


class Figure:
    def __init__(self, lk, mirror=False):
        self.lk = lk
        self.c = Canvas(FW, FH, 4)
        self.m = mirror

    def X(self, x):
        return FW - x if self.m else x

    def P(self, p):
        return (self.X(p[0]), p[1])

    def limb(self, a, b, w, col):
        self.c.limb(self.P(a), self.P(b), w, col, OUT, OW)

    def poly(self, pts, col, outline=True):
        self.c.poly([self.P(p) for p in pts], col, OUT if outline else None, OW)

    def ellipse(self, box, col, outline=True):
        x0, y0, x1, y1 = box
        a, b = sorted((self.X(x0), self.X(x1)))
        self.c.ellipse((a, y0, b, y1), col, OUT if outline else None, OW)

    def result(self):
        # Half a pixel up, so the feet end on row 62 and rows 63-64 stay empty.
        self.c.img = ImageChops.offset(self.c.img, 0, -2)
        img = self.c.result()
        if self.lk.get("golden"):
            from common import glow
            img = glow(img, 1.5, (255, 230, 120), 0.9)
        return clip(img, (0, 0, FW, FH - 2))

    # ---- the standing / walking body -------------------------------------------------
    def body(self, neck, hips, feet, hands, back, lean=0.0, arms_front=False):
        """neck, hips: points; feet: (left, right) points; hands: (left, right) points."""
        lk = self.lk
        skin = lk["skin"]
        female = lk["sex"] == "female"
        sw = 6.5 if female else 7.5
        if lk["broad"]:
            sw += 1
        hw = 5.5 if female else 4.5
        nx, ny = neck
        hx, hy = hips
        sh_y = ny + 2
        ls, rs = (nx - sw, sh_y), (nx + sw, sh_y)
        leg_w = 4.2 if not lk["broad"] else 4.8
        arm_w = 3.2 if female else 3.8
        # Arms behind the body when seen from the back are drawn first.
        far_hand, near_hand = hands
        # Legs.
        lf, rf = feet
        for hipx, foot in ((hx - 2.5, lf), (hx + 2.5, rf)):
            knee = ((hipx + foot[0]) / 2 + lean, (hy + foot[1]) / 2)
            self.limb((hipx, hy), knee, leg_w, skin)
            self.limb(knee, (foot[0], foot[1] - 1.5), leg_w * 0.9, skin)
            self.ellipse((foot[0] - 2.6, foot[1] - 2.4, foot[0] + 3.2, foot[1] + 0.6), shade(skin, -0.15))
        if back and not arms_front:
            self.limb(ls, far_hand, arm_w, skin)
            self.limb(rs, near_hand, arm_w, skin)
        # Torso.
        torso = [(ls[0] + 0.5, sh_y - 1), (rs[0] - 0.5, sh_y - 1), (hx + hw, hy), (hx - hw, hy)]
        self.poly(torso, skin)
        self.ellipse((ls[0] - 1.5, sh_y - 2, ls[0] + 3, sh_y + 3), skin, False)
        self.ellipse((rs[0] - 3, sh_y - 2, rs[0] + 1.5, sh_y + 3), skin, False)
        dress, trim = lk["dress"], lk["trim"]
        if female:
            # A wrap top and a sarong down to the knees.
            top = [(ls[0] + 1, sh_y + 4), (rs[0] - 1, sh_y + 4), (hx + hw - 0.5, sh_y + 10),
                   (hx - hw + 0.5, sh_y + 10)]
            self.poly(top, trim if lk["top"] != 3 else shade(dress, 0.25))
            skirt_b = min(lf[1], rf[1]) - 10
            skirt = [(hx - hw - 0.5, hy - 3), (hx + hw + 0.5, hy - 3), (hx + hw + 3.5, skirt_b),
                     (hx - hw - 3.5, skirt_b)]
            self.poly(skirt, dress)
            self.c.line([self.P((hx - hw - 0.2, hy - 2)), self.P((hx + hw + 0.2, hy - 2))],
                        shade(dress, 0.35), 1.2)
            if lk["top"] == 2:
                self.c.line([self.P((hx - hw - 2.5, skirt_b - 3)), self.P((hx + hw + 2.5, skirt_b - 3))],
                            trim, 1.2)
        else:
            # A loincloth or short grass skirt.
            if lk["top"] in (0, 2):
                skirt_b = hy + 7
                cloth = [(hx - hw - 1, hy - 3), (hx + hw + 1, hy - 3), (hx + hw + 2, skirt_b),
                         (hx - hw - 2, skirt_b)]
                self.poly(cloth, dress if lk["top"] == 0 else (170, 150, 70))
                if lk["top"] == 2:
                    for i in range(6):
                        x = hx - hw - 1 + i * (2 * hw + 2) / 5
                        self.c.line([self.P((x, hy - 1)), self.P((x + 0.3, skirt_b - 0.5))],
                                    (120, 104, 40), 0.6)
            else:
                cloth = [(hx - hw - 1, hy - 3), (hx + hw + 1, hy - 3), (hx + hw, hy + 2),
                         (hx + 1.5, hy + 8), (hx - 1.5, hy + 8), (hx - hw, hy + 2)]
                self.poly(cloth, dress)
            self.c.line([self.P((hx - hw - 1, hy - 2.5)), self.P((hx + hw + 1, hy - 2.5))], trim, 1.4)
            if not back:
                self.c.line([self.P((nx - 2, sh_y + 7)), self.P((nx - 1, sh_y + 9))], shade(skin, -0.2), 0.6)
                self.c.line([self.P((nx + 2, sh_y + 7)), self.P((nx + 1, sh_y + 9))], shade(skin, -0.2), 0.6)
        if not back and lk["necklace"]:
            pts = [self.P((nx - 4, sh_y)), self.P((nx, sh_y + 4)), self.P((nx + 4, sh_y))]
            self.c.line(pts, (250, 244, 230) if not lk["golden"] else (255, 255, 255), 1.0)
            self.c.circle(self.P((nx, sh_y + 4.2)), 1.2, (240, 120, 90))
        # Neck.
        self.limb((nx, ny - 1), (nx, ny + 2), 3.2, skin)
        if not back or arms_front:
            self.limb(ls, far_hand, arm_w, skin)
            self.limb(rs, near_hand, arm_w, skin)
        for hnd in (far_hand, near_hand):
            self.c.circle(self.P(hnd), arm_w * 0.62, skin)


def walk_frame(lk, facing, f):
    back = facing in (0, 3)
    mirror = facing in (2, 3)
    fig = Figure(lk, mirror)
    ph = (f - 2) / 8 * 2 * math.pi
    s = math.sin(ph)
    bob = abs(math.sin(ph)) * 0.8
    nx = 20 + (0.5 if not back else -0.5)
    neck = (nx, 20 + bob)
    hips = (20, 40 + bob)
    stride = 4.0
    lift_l = max(0.0, math.cos(ph)) * 1.5 if s > 0 else 0
    lift_r = max(0.0, math.cos(ph)) * 1.5 if s < 0 else 0
    lf = (17.5 - stride * s, 62 - lift_l)
    rf = (22.5 + stride * s, 62 - lift_r)
    swing = 3.2 * s
    hands = ((12.5 + swing, 37.5 + bob), (27.5 - swing, 37.5 + bob))
    fig.body(neck, hips, (lf, rf), hands, back)
    return fig.result()


def action_frame(lk, col):
    golden = lk["golden"]
    if col == 8:
        # Sitting on the ground facing down-right, legs crossed, hands in the lap.
        fig = Figure(lk)
        skin = lk["skin"]
        neck = (20, 28)
        hips = (20, 49)
        # Folded legs in front.
        fig.limb((15, 52), (27, 58), 5, skin)
        fig.limb((25, 52), (13, 58), 5, skin)
        fig.ellipse((10, 56, 16, 60), shade(skin, -0.15))
        fig.ellipse((25, 56, 31, 60), shade(skin, -0.15))
        fig.body(neck, hips, ((17, 56), (23, 56)), ((15, 48), (25, 48)), False)
        return fig.result()
    if col < 4 and not golden:
        # Bending work, seen from behind facing up-left: the back bends further each frame.
        f = col
        fig = Figure(lk, True)
        neck = (FW - (18 - 2 * f), 28 + 2 * f)
        hips = (20, 42)
        reach = 46 + 3 * f
        hands = ((FW - (29 - 2 * f), reach + 1), (FW - (10 - f), reach))
        fig.body(neck, hips, ((15.5, 62), (24.5, 62)), hands, True, lean=0.8, arms_front=True)
        return fig.result()
    if col < 4:
        # The Golden Child calling: arms rising higher frame by frame.
        f = col
        fig = Figure(lk)
        up = 30 - 5 * f
        fig.body((20, 20), (20, 40), ((17.5, 62), (22.5, 62)), ((9 - f, up), (31 + f, up)), False)
        img = fig.result()
        return img
    f = col - 4
    if golden:
        # The miracle: hands held forward, a glow between them growing.
        fig = Figure(lk)
        fig.body((20, 20), (20, 40), ((17.5, 62), (22.5, 62)), ((15, 30), (25, 30)), False)
        r = 2 + f * 1.2
        fig.c.circle((20, 29), r + 1.5, (255, 250, 200, 120))
        fig.c.circle((20, 29), r, (255, 255, 230))
        return fig.result()
    # Upright work from behind (turned up-left, like the head drawn over it), arms swinging
    # above the chest.
    fig = Figure(lk, True)
    sw = [0, 1, 2, 3][f]
    hands = ((8, 16 - 2 * sw), (32, 10 + 2 * sw))
    fig.body((20, 20), (20, 40), ((17, 62), (23, 62)), hands, True, arms_front=True)
    return fig.result()


# ---- heads ---------------------------------------------------------------------------
def face_look(sex, row):
    golden = sex == "male" and row == 19
    hair = HAIR[(row * 3 + (2 if sex == "male" else 0)) % len(HAIR)]
    return {
        "sex": sex, "golden": golden,
        "skin": GOLD_SKIN if golden else SKINS[(row + row // 4) % 5],
        "hair": (250, 224, 120) if golden else hair,
        "style": row % 4,
        "beard": sex == "male" and row % 5 == 3 and not golden,
        "flower": sex == "female" and row % 3 == 0,
    }


def head_frame(fl, col):
    c = Canvas(FW, FH, 4)
    skin, hair = fl["skin"], fl["hair"]
    female = fl["sex"] == "female"
    cx, top, chin = 20, 6, 24
    dy = {4: 1, 6: -1}.get(col, 0)
    turn = {0: 1.5, 1: 2.2, 2: -2.2, 3: -1.5}.get(col, 0)
    back = col in (0, 3)
    # Long hair falls behind the head for women.
    if female and fl["style"] != 3:
        ln = 24 if fl["style"] == 0 else 21
        c.poly([(cx - 8.5, 11), (cx + 8.5, 11), (cx + 8 + (1 if back else 0), ln),
                (cx - 8 - (1 if back else 0), ln)], hair, OUT, OW)
    # Ears.
    if not back:
        c.ellipse((cx - 9 + turn * 0.3, 13 + dy, cx - 5.5 + turn * 0.3, 18 + dy), skin, OUT, OW)
        c.ellipse((cx + 5.5 + turn * 0.3, 13 + dy, cx + 9 + turn * 0.3, 18 + dy), skin, OUT, OW)
    # The head.
    c.ellipse((cx - 7.5, top + 1, cx + 7.5, chin + 0.5), skin, OUT, OW)
    # Hair on top.
    if back:
        c.ellipse((cx - 8, top - 0.5, cx + 8, chin - 1), hair, OUT, OW)
        c.ellipse((cx - 5 + turn, top + 1, cx + 1 + turn, top + 5), shade(hair, 0.25))
        if female and fl["style"] == 3:
            c.circle((cx, top + 1), 3.5, hair)
    else:
        style = fl["style"]
        hx = turn * 0.8
        if female:
            c.poly([(cx - 8, 15), (cx - 8, 9), (cx - 3, top - 0.5), (cx + 4, top - 0.5), (cx + 8, 9),
                    (cx + 8, 15), (cx + 5 + hx, 10), (cx - 5 + hx, 10)], hair, OUT, OW)
            if style == 3:
                c.circle((cx, top), 3.8, hair)
        else:
            if style == 1:
                # Curly crop.
                for i in range(7):
                    a = math.pi * (1.05 + i / 6 * 0.9)
                    c.circle((cx + 6.5 * math.cos(a) + hx * 0.5, 12 + 6 * math.sin(a)), 2.6, hair)
            else:
                c.poly([(cx - 7.8, 13), (cx - 6, top + 1), (cx + 6, top + 1), (cx + 7.8, 13),
                        (cx + 5 + hx, 10 - (1 if style == 2 else 0)), (cx - 5 + hx, 10)], hair, OUT, OW)
        # Eyes, brows, nose and mouth, turned with the head.
        ex = cx + turn
        ey = 15.5 + dy
        sep = 3.2 if col >= 4 else 2.7
        eye = (30, 20, 18)
        for sx in (-sep, sep):
            if col == 4:
                c.line([(ex + sx - 1.2, ey + 0.3), (ex + sx + 1.2, ey + 0.3)], eye, 0.8)
            else:
                c.ellipse((ex + sx - 1.3, ey - 1.2, ex + sx + 1.3, ey + 1.2), (250, 248, 240))
                pupil_y = ey - (0.6 if col == 6 else 0)
                c.circle((ex + sx + turn * 0.15, pupil_y), 0.8, eye)
        c.line([(ex - sep - 1.5, ey - 2.4), (ex - sep + 1.2, ey - 2.6)], shade(hair, -0.3), 0.7)
        c.line([(ex + sep - 1.2, ey - 2.6), (ex + sep + 1.5, ey - 2.4)], shade(hair, -0.3), 0.7)
        c.line([(ex + turn * 0.2, ey + 1), (ex + 0.6 + turn * 0.3, ey + 3.2)], shade(skin, -0.3), 0.7)
        my = ey + 5.2
        if col == 6:
            c.ellipse((ex - 1.2, my - 0.8, ex + 1.2, my + 1.4), (120, 40, 40))
        else:
            c.d.arc([(ex - 2.6) * 4, (my - 1.8) * 4, (ex + 2.6) * 4, (my + 1) * 4], 20, 160,
                    fill=(140, 50, 40), width=4)
        if female:
            c.circle((ex - sep - 1.5, ey + 2.6), 1.1, mix(skin, (240, 120, 120), 0.4))
            c.circle((ex + sep + 1.5, ey + 2.6), 1.1, mix(skin, (240, 120, 120), 0.4))
        if fl["beard"]:
            c.poly([(cx - 6.5, 19 + dy), (cx + 6.5, 19 + dy), (cx + 3, 25), (cx - 3, 25)], hair, OUT, OW)
            c.d.arc([(ex - 2.6) * 4, (my - 1.8) * 4, (ex + 2.6) * 4, (my + 1) * 4], 20, 160,
                    fill=(140, 50, 40), width=4)
    if fl["flower"]:
        fx = cx + (6 if col not in (2, 3) else -6)
        for a in range(0, 360, 72):
            c.circle((fx + 1.6 * math.cos(math.radians(a)), 9 + 1.6 * math.sin(math.radians(a))), 1.4,
                     (250, 120, 150))
        c.circle((fx, 9), 0.9, (250, 220, 80))
    c.img = ImageChops.offset(c.img, 0, -2)
    img = c.result()
    if fl["golden"]:
        from common import glow
        img = glow(img, 1.2, (255, 230, 120), 0.9)
    # Keep the head within rows 4-24 and columns 10-30.
    return clip(img, HEAD_BOX)


HEAD_BOX = (10, 4, 31, 25)


def clip(img, box):
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(img.crop(box), box[:2])
    return out


def sheet(cols, rows, fn):
    img = Image.new("RGBA", (cols * FW, rows * FH), (0, 0, 0, 0))
    for r in range(rows):
        for col in range(cols):
            img.paste(fn(col, r), (col * FW, r * FH))
    return img


def build(part):
    sex, kind = part.split("-")
    if kind == "bodies":
        full = sheet(32, 20, lambda col, r: walk_frame(look(sex, r), col // 8, col % 8))
        return {"%s_bodies%d%d.png" % (sex, tc, tr):
                full.crop((tc * 640, tr * 650, tc * 640 + 640, tr * 650 + 650))
                for tc in range(2) for tr in range(2)}
    if kind == "actions":
        full = sheet(9, 20, lambda col, r: action_frame(look(sex, r), col))
        return {"%s_actions0%d.png" % (sex, tr): full.crop((0, tr * 650, 360, tr * 650 + 650))
                for tr in range(2)}
    return {"%s_heads.png" % sex: sheet(7, 20, lambda col, r: head_frame(face_look(sex, r), col))}
