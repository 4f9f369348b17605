// VillagerNames.cpp: the name lists of both genders and the taste words, as the game
// stores them: one text each.
#include "island/VillagerNames.h"

// clang-format off
const char kFemaleNames[] =
    "Aba,Aika,Aisha,Aki,Akika,Alawa,Amaci,Amina,Aponi,Ashby,"
    "Atepa,Aziza,Baba,Banga,Chapa,Chepi,Chika,City,Dada,Dofi,"
    "Ema,Etini,Fatai,Ginger,Gzifa,Hawa,Hika,Hokua,Huata,Imala,"
    "Iruwa,Isi,Itchi,Jaha,Kai,Kaia,Kaimi,Kalea,Kali,Kasa,"
    "Kaula,Keiki,Kifa,Kiki,Kinga,Kiri,Kissa,Kita,Koka,Kukua,"
    "Lala,Layla,Leia,Lisha,Lulu,Maiya,Mali,Mamba,Meka,Mika,"
    "Mina,Naki,Nasha,Nina,Nishi,Nunai,Nyota,Okai,Onawa,Pakwa,"
    "Penyo,Poema,Pupa,Qwara,Raha,Rusha,Saka,Sanje,Sekai,Shada,"
    "Shuka,Sitsi,Soda,Suki,Taipa,Taka,Tala,Teata,Tenai,Tiki,"
    "Tonga,Tuna,Ulu,Unagi,Vava,Waka,Yepa,Yoki,Zen,Zola,"
    "Zuna,";

// The adjacent literals join into one text, so the comma that closes each row is what keeps Ariki
// and Azizi apart across the line break. The last name needs its comma as well, because every
// entry ends with one. An added or removed name changes the count of 101 that the header states.
// Etini stands in both lists, so a name alone does not tell the gender.
const char kMaleNames[] =
    "Achak,Ahi,Ahmik,Ahote,Aitu,Akan,Akil,Aneko,Anoki,Ariki,"
    "Azizi,Babu,Bem,Biko,Bobo,Bruk,Cheop,Chiko,Ciuk,Dulu,"
    "Duto,Eko,Elaku,Elan,Elki,Etini,Ghali,Goro,Guapi,Hakan,"
    "Hiji,Hoani,Hokou,Hoto,Howi,Idowu,Iniko,Iyasu,Gin,Jomo,"
    "Juro,Kaili,Kamau,Kato,Kauri,Kayak,Kenan,Keopi,Kin,Kito,"
    "Kobbi,Koko,Konan,Kumi,Kupe,Kuruk,Kwaku,Kwame,Lanu,Liko,"
    "Malik,Manu,Masou,Maui,Mazi,Mikio,Moki,Naoko,Nawat,Nitis,"
    "Nuru,Obi,Okwui,Olu,Paco,Papu,Pawin,Pili,Ponui,Rangi,"
    "Rongo,Rudo,Sef,Seven,Silko,Sogan,Suzu,Tadao,Tanak,Tano,"
    "Tau,Thabo,Tofu,Tomi,Turi,Tutu,Uan,Usutu,Vanui,Wabu,"
    "Yahto,";

// Here the separator is a comma with a blank, and the blank closing each row belongs to it. A
// blank alone separates nothing, since entries such as "the dark" and "rough wood" contain one.
const char kTasteWords[] =
    "ants, crowds, resting, laundry, medicine, turnips, butterflies, flowers, bees, the dark, "
    "caves, herbs, berries, snakes, wind, rocks, rough wood, the ocean, playing, exploring, "
    "blue, green, red, yellow, drums, bushes, bananas, coconuts, sand, sunlight, "
    "drift wood, crab meat, whale meat, fish, fruit, papaya, flies, swimming, running, dancing, "
    "monkeys, birds, work, lifting, surprises, jokes, sleeping";
// clang-format on
