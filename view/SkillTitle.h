// SkillTitle.h: the words of a villager's job title, shared by the village view's panel and
// the grave dialog: the rank a skill value earns and the job of a skill type.
#pragma once

// "Trainee" below 50, "Adept" below 90, else "Master" (titles start at a skill of 20).
const char* SkillRankWord(int value);
// "Farmer", "Parent", "Scientist", "Builder" or "Doctor" for the skill types 1..5; "" for
// any other type.
const char* SkillJobWord(int type);
