"""Every picture and sound the game opens, with the geometry its code relies on.

The generator writes exactly these files; test_data_files.py reads them back and checks
them against these rows. Frame layouts: None is a whole picture, "S3" a button strip of
three frames, (columns, rows) a grid of equal frames, "FONT" a bitmap font.
"""

# (file, width, height, frames)
PICTURES = [
    ("brcarialbold.png", 727, 40, "FONT"),
    ("brcBurweed27.png", 793, 54, "FONT"),
    ("GreenDlgTileGrid.png", 288, 32, (9, 1)),
    ("OrangeDlgTileGrid.png", 288, 32, (9, 1)),
    ("main_wide_button2.png", 384, 32, "S3"),
    ("ultra_wide_button.png", 1200, 36, "S3"),
    ("arrowglow.png", 48, 64, None),
    ("arrowglowdown.png", 48, 64, None),
    ("arrowleftglow.png", 64, 48, None),
    ("arrowrightglow.png", 64, 48, None),
    ("main_BG.png", 800, 600, None),
    ("hand_open.png", 40, 40, None),
    ("hand.png", 40, 40, None),
    ("MS_Button_01.png", 330, 38, "S3"),
    ("MS_Button_02.png", 330, 38, "S3"),
    ("MS_Button_03.png", 330, 38, "S3"),
    ("MS_Button_04.png", 330, 38, "S3"),
    ("main_detail_button.png", 330, 40, "S3"),
] + [("MapX%dY%d.jpg" % (c, r), 512, 512, None) for r in range(4) for c in range(4)] + [
    ("smallHut.png", 160, 140, None),
    ("scaffolding.png", 60, 60, None),
    ("food1.png", 70, 70, None),
    ("food2.png", 90, 95, None),
    ("food3.png", 95, 110, None),
    ("stoolfood.png", 50, 50, None),
] + [("berry%d.png" % i, 60, 55, None) for i in range(1, 10)] + [
    ("drum.png", 24, 38, None),
    ("debris.png", 240, 45, (4, 1)),
    ("crops_planted.png", 60, 45, (2, 1)),
    ("tools2.png", 50, 60, None),
    ("tools3.png", 50, 60, None),
    ("blockage.png", 130, 80, None),
    ("farm_after.png", 410, 160, None),
    ("boulder.png", 190, 115, None),
    ("idol_uncarved.png", 100, 145, None),
    ("graves.png", 120, 30, (4, 1)),
    ("graveflowers.png", 180, 50, (3, 1)),
    ("tchest.png", 70, 55, None),
    ("lagoon_restored.jpg", 270, 490, None),
    ("temple_rebuilt.jpg", 280, 205, None),
    ("garden_restored.png", 305, 295, None),
] + [("%s_bodies%d%d.png" % (s, c, r), 640, 650, (16, 10))
     for s in ("female", "male") for r in range(2) for c in range(2)] + [
    ("%s_actions0%d.png" % (s, r), 360, 650, (9, 10)) for s in ("female", "male") for r in range(2)
] + [
    ("female_heads.png", 280, 1300, (7, 20)),
    ("male_heads.png", 280, 1300, (7, 20)),
    ("peep_shadow1.png", 66, 56, None),
    ("focus_circle.png", 66, 56, None),
    ("carrying.png", 600, 40, (15, 1)),
    ("skelly.png", 160, 65, (4, 1)),
    ("ripple.png", 256, 48, (4, 1)),
    ("waves_proto.png", 600, 50, (10, 1)),
    ("yellow_sparkle.png", 200, 20, (10, 1)),
    ("sparklestrip2.png", 200, 20, (10, 1)),
    ("sparklestrip.png", 200, 20, (10, 1)),
    ("dust2.png", 270, 24, (9, 1)),
    ("blink.png", 160, 16, (10, 1)),
    ("rainbow.png", 400, 32, (10, 1)),
    ("bubble.png", 160, 16, (10, 1)),
    ("butterflygreen.png", 128, 160, (4, 5)),
    ("overview_bg.jpg", 800, 600, None),
    ("SPLASH_BG.jpg", 800, 600, None),
    ("SPLASH2_BG.jpg", 800, 600, None),
    ("SPLASH3_BG.bmp", 800, 600, None),
    ("bxshtBG.png", 800, 600, None),
    ("logo1.png", 290, 140, None),
    ("brcLogo.png", 160, 90, None),
    ("edition_logo1.png", 160, 90, None),
    ("edition_logo2.png", 260, 90, None),
    ("BambooMeterFrame1.png", 320, 32, None),
    ("LoadColor.png", 8, 32, None),
    ("Boxshtfeat.png", 800, 600, None),
    ("CloudBack.png", 200, 60, None),
    ("CloudMiddle.png", 220, 70, None),
    ("Cloudfront.png", 250, 80, None),
    ("Lavaglow.png", 200, 150, None),
    ("empty1.png", 360, 30, "S3"),
    ("radioblank.png", 32, 32, None),
    ("radioselected.png", 32, 32, None),
    ("WideSlider2.png", 270, 32, None),
    ("sliderhandle.png", 22, 32, None),
    ("VD_BG.jpg", 800, 600, None),
    ("checkmark.png", 32, 30, None),
    ("StatusBarSliceB.png", 16, 18, None),
    ("StatusBarSliceR.png", 16, 18, None),
    ("healthBarbulb.png", 45, 30, None),
    ("leftarrow.png", 120, 36, "S3"),
    ("rightarrow.png", 120, 36, "S3"),
    ("intro1_bg.jpg", 800, 600, None),
    ("intro2_bg.jpg", 800, 600, None),
    ("gamewin_bg.jpg", 800, 600, None),
    ("help1.jpg", 640, 510, None),
    ("help2.jpg", 640, 510, None),
    ("help3.jpg", 640, 510, None),
    ("help4.jpg", 640, 510, None),
    ("credits.jpg", 640, 510, None),
    ("puzzles_bg.png", 800, 600, None),
    ("puzzle_covers.jpg", 640, 472, (4, 4)),
    ("puzzle_solved.jpg", 640, 472, (4, 4)),
    ("tech_bg.jpg", 800, 600, None),
    ("farming.jpg", 288, 84, (3, 1)),
    ("medicine.jpg", 288, 84, (3, 1)),
    ("breeding.jpg", 288, 84, (3, 1)),
    ("building.jpg", 288, 84, (3, 1)),
    ("science.jpg", 288, 84, (3, 1)),
    ("spirituality.jpg", 288, 84, (3, 1)),
    ("research_button.png", 192, 30, "S3"),
    ("info_button.png", 120, 30, "S3"),
]

# Frame sizes the villager sheets must have (width, height of one frame).
SPRITE_FRAME = (40, 65)

# Glyph boxes exactly as the game compiles them in: "glyph left-right" per row, with the
# row's top and bottom. The space is the one-pixel strip along the bottom of z's cell.
_ARIAL_ROWS = [
    (0, 20, "A 4-17, B 20-32, C 34-45, D 48-60, E 62-72, F 74-83, G 84-97, H 98-109, I 110-114, "
     "J 116-125, K 126-138, L 140-150, M 152-166, N 168-179, O 180-193, P 194-204, Q 206-220, "
     "R 222-235, S 236-247, T 248-258, U 260-272, V 274-287, W 288-305, X 306-318, Y 320-332, "
     "Z 334-346, a 348-357, b 358-368, c 370-379, d 380-390, e 392-401, f 402-409, g 410-420, "
     "h 422-431, i 432-435, j 436-441, k 442-452, l 454-458, m 460-475, n 476-485, o 486-496, "
     "p 498-508, q 510-520, r 522-528, s 530-539, t 540-547, u 548-558, v 560-570, w 572-586, "
     "x 588-598, y 600-609, z 610-619, space 610-616, 0 622-631, 1 632-639, 2 640-649, "
     "3 650-660, 4 662-672, 5 674-684, 6 686-695, 7 696-705, 8 706-716, 9 718-727"),
    (20, 40, "! 0-4, ' 6-10, \" 12-20, comma 22-25, . 26-29, ? 30-40, / 41-51, ` 52-55, "
     ": 56-60, - 61-66"),
]
_BURWEED_ROWS = [
    (0, 27, "A 0-18, B 20-33, C 34-46, D 48-61, E 62-73, F 74-85, G 86-100, H 102-118, "
     "I 120-128, J 130-140, K 142-155, L 156-168, M 170-192, N 194-211, O 212-225, P 226-240, "
     "Q 242-256, R 258-274, S 276-288, T 290-306, U 308-324, V 326-344, W 346-371, X 372-387, "
     "Y 388-403, Z 404-419, a 422-432, b 434-447, c 448-457, d 458-470, e 472-483, f 484-493, "
     "g 494-506, h 508-520, i 522-527, j 528-535, k 536-547, l 550-556, m 558-580, n 582-596, "
     "o 598-610, p 612-625, q 626-638, r 640-649, s 650-659, t 660-670, u 672-686, v 688-703, "
     "w 704-726, x 728-740, y 742-758, z 760-771, space 760-771, 0 772-784, 1 786-793"),
    (27, 54, "2 0-11, 3 13-23, 4 25-38, 5 39-50, 6 51-62, 7 63-75, 8 77-88, 9 89-100, "
     "! 101-107, ' 109-113, \" 117-125, comma 127-133, . 135-138, ? 139-149, / 150-159, "
     "` 160-163, : 164-167, - 168-174"),
]


def _parse(rows):
    boxes = []
    for top, bottom, text in rows:
        for item in text.split(", "):
            glyph, span = item.rsplit(" ", 1)
            left, right = (int(v) for v in span.split("-"))
            ch = {"space": " ", "comma": ","}.get(glyph, glyph)
            if ch == " ":
                boxes.append((ch, left, bottom - 1, right, bottom))
            else:
                boxes.append((ch, left, top, right, bottom))
    return boxes


# font file -> (glyph boxes (char, left, top, right, bottom), line height, baseline row,
#               the pixel row that must stay transparent)
FONTS = {
    "brcarialbold.png": (_parse(_ARIAL_ROWS), 20, 15, 19),
    "brcBurweed27.png": (_parse(_BURWEED_ROWS), 27, 21, 26),
}
GLYPH_ORDER = ([chr(c) for c in range(ord("A"), ord("Z") + 1)] +
               [chr(c) for c in range(ord("a"), ord("z") + 1)] + [" "] +
               [str(d) for d in range(10)] + list("!'\",.?/`:-"))

# Rectangles with a fixed alpha: (picture, [(left, top, right, bottom)], alpha inside,
# alpha elsewhere or None when the rest is free).
PUZZLE_WINDOWS = [(86 + 160 * c, 56 + 118 * r, 234 + 160 * c, 162 + 118 * r)
                  for r in range(4) for c in range(4)]
ALPHA_RULES = [
    ("main_BG.png", [(205, 5, 795, 480)], 0, 255),
    ("puzzles_bg.png", PUZZLE_WINDOWS, 0, 255),
    ("BambooMeterFrame1.png", [(7, 5, 313, 28)], 0, None),
    ("Boxshtfeat.png", [(220, 0, 800, 280), (78, 471, 238, 561)], 0, None),
    ("bxshtBG.png", [(0, 0, 800, 600)], 255, None),
    ("GreenDlgTileGrid.png", [(224, 0, 256, 32)], 255, None),
    ("OrangeDlgTileGrid.png", [(224, 0, 256, 32)], 255, None),
    ("LoadColor.png", [(0, 0, 8, 32)], 255, None),
    ("StatusBarSliceB.png", [(0, 0, 16, 18)], 255, None),
    ("StatusBarSliceR.png", [(0, 0, 16, 18)], 255, None),
]
# The 2-px outer ring of the meter frame is opaque.
RING_RULES = [("BambooMeterFrame1.png", 2)]

# Where the covering props are placed, in world pixels.
COVER_PLACES = {
    "cave": ("boulder.png", None, (989, 83)),
    "idol": ("idol_uncarved.png", None, (377, 543)),
    "well": ("debris.png", 2, (1031, 497)),
    "garden": ("garden_restored.png", None, (1326, 714)),
}
# The JPEG props cut from the finished painting: file -> world rectangle.
JPEG_PROPS = {
    "lagoon_restored.jpg": (114, 1, 384, 491),
    "temple_rebuilt.jpg": (1277, 1215, 1557, 1420),
}

# (file, seconds min, seconds max, kind). Kinds: "ui" interface clicks, "fx" island
# sounds and voices, "amb" ambient loops with fades, "music" stereo tracks.
SOUNDS = [
    ("babygurgle2.wav", 0.8, 1.5, "fx"), ("beaker.wav", 0.6, 1.5, "fx"),
    ("BIRD1.wav", 0.5, 1.5, "fx"), ("bird1b.wav", 0.5, 1.5, "fx"), ("bIRD2.wav", 0.5, 1.5, "fx"),
    ("bird2b.wav", 1, 2, "fx"), ("bird3.wav", 1, 2, "fx"), ("bird4.wav", 1, 2, "fx"),
    ("bird5b.wav", 1, 2, "fx"), ("bird6.wav", 1, 2, "fx"), ("insect.ogg", 2, 4, "fx"),
    ("bush3.wav", 1, 2, "fx"), ("chimeslow.wav", 1.5, 3, "fx"), ("chiselloop.wav", 4, 6, "fx"),
    ("cough1.wav", 0.4, 1, "fx"), ("cough2.wav", 0.4, 1, "fx"), ("cough3.wav", 0.4, 1, "fx"),
    ("creek1.ogg", 5.5, 6.5, "amb"), ("drop.ogg", 0.2, 0.4, "fx"),
    ("dirtcrunch2.wav", 0.5, 1, "fx"), ("drip.wav", 0.2, 0.4, "fx"),
    ("femaleno1.wav", 0.4, 0.8, "fx"), ("femaleno2.wav", 0.4, 0.8, "fx"),
    ("hammerwoodloop.wav", 4, 6, "fx"), ("kiss.wav", 0.3, 0.6, "fx"),
    ("maleno1.wav", 0.4, 0.8, "fx"), ("maleno3.wav", 0.4, 0.8, "fx"),
    ("menubutton3.wav", 0.1, 0.3, "ui"), ("msg-gratz.wav", 1, 2, "fx"),
    ("ocean.ogg", 5.5, 6.5, "amb"),
    ("ohkid1.wav", 0.3, 0.8, "fx"), ("ohkid2.wav", 0.3, 0.8, "fx"), ("ohkid3.wav", 0.3, 0.8, "fx"),
    ("kislaugh2.ogg", 0.5, 1, "fx"), ("kiswee4.ogg", 0.5, 1, "fx"),
    ("kiswhoah3.ogg", 0.4, 0.8, "fx"), ("kidhey3.ogg", 0.3, 0.6, "fx"),
    ("kidhum.ogg", 0.5, 1, "fx"), ("kidyay2.ogg", 0.4, 0.8, "fx"),
    ("kishehe.ogg", 0.4, 0.8, "fx"), ("kishuh.ogg", 0.3, 0.6, "fx"),
    ("ohman2.wav", 0.3, 0.8, "fx"), ("ohman3.wav", 0.3, 0.8, "fx"),
    ("ohman4.wav", 0.3, 0.8, "fx"), ("ohman5.wav", 0.3, 0.8, "fx"),
    ("maleoh4.ogg", 0.3, 0.8, "fx"), ("malehey3.ogg", 0.3, 0.6, "fx"),
    ("malehey7.ogg", 0.3, 0.6, "fx"), ("malehey8.ogg", 0.3, 0.6, "fx"),
    ("malehey13.ogg", 0.3, 0.6, "fx"), ("malehuh2.ogg", 0.3, 0.6, "fx"),
    ("ohwoman1.wav", 0.3, 0.8, "fx"), ("ohwoman2.wav", 0.3, 0.8, "fx"),
    ("ohwoman3.wav", 0.3, 0.8, "fx"), ("ohwoman4.wav", 0.3, 0.8, "fx"),
    ("femaleoh3.ogg", 0.3, 0.8, "fx"), ("femaleoh4.ogg", 0.3, 0.8, "fx"),
    ("femaleoh5.ogg", 0.3, 0.8, "fx"), ("splash1.ogg", 0.5, 1, "fx"),
    ("spray.wav", 0.5, 1, "fx"), ("stoneb.wav", 0.3, 0.8, "fx"), ("wind1.wav", 3, 5, "fx"),
    ("chime3bX.ogg", 1.5, 3, "fx"), ("boing.ogg", 0.3, 0.6, "ui"), ("flick.ogg", 0.1, 0.3, "ui"),
    ("gong1.ogg", 2, 4, "fx"), ("hou.ogg", 0.3, 0.6, "ui"), ("ping.ogg", 0.2, 0.4, "ui"),
    ("pulm.ogg", 0.2, 0.4, "ui"), ("puwump.ogg", 0.3, 0.5, "ui"), ("sock.ogg", 0.2, 0.4, "ui"),
    ("tap.ogg", 0.1, 0.3, "ui"), ("thump.ogg", 0.2, 0.5, "ui"), ("teachangelY.ogg", 3, 5, "fx"),
    ("menu.ogg", 60, 90, "music"), ("song1.ogg", 120, 180, "music"),
    ("song2.ogg", 120, 180, "music"), ("song3.ogg", 120, 180, "music"),
]
SAMPLE_RATE = 44100
