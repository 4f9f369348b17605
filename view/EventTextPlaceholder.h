// EventTextPlaceholder.h: the characters of the event texts that their dialogs replace
// before a text is shown.
#pragma once

enum class EventTextPlaceholder : char {
    Name = '*',        // the villager's name
    He = '^',          // he or she
    HeCapital = '&',   // He or She
    Him = '+',         // him or her
    His = '=',         // his or her
    FirstWord = '|',   // a first word (news and encounters)
    SecondWord = '~',  // a second word
    Number = '@',      // a number
    Phrase = '#',      // a phrase
};
