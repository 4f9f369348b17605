// SkillTitle.cpp: the rank and job words of the titles.
#include "view/SkillTitle.h"

#include <iterator>

namespace {

// By skill type; 0 has no job.
constexpr const char* kJobWords[] = {"", "Farmer", "Parent", "Scientist", "Builder", "Doctor"};

}  // namespace

const char* SkillRankWord(int value) { return value < 50 ? "Trainee" : value < 90 ? "Adept" : "Master"; }

const char* SkillJobWord(int type) {
    return type >= 0 && type < static_cast<int>(std::size(kJobWords)) ? kJobWords[type] : "";
}
