// ScoreClientImpl_Reply.cpp: reading the reply: lines, the status line, the high-score
// section and its records. The reply is outside input: every number is range-checked and
// the line buffer never overflows.
#include "screens/ScoreClientImpl.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace {

// Reads a decimal integer the way strtol starts (leading blanks, a sign, digits up to the
// first other character, no digits giving 0); false when it lies outside int32.
bool ReadNumber(const char* text, int32_t& out) {
    const char* p = text;
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > static_cast<int64_t>(INT32_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return false;
    out = static_cast<int32_t>(value);
    return true;
}

// Whether a blank or the carriage return a CR LF reply leaves at the end of its lines.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

int ScoreClientImpl::ReadReply() {
    linePos = 0;
    int total = 0;
    char chunk[kReadSize];
    for (int n; (n = ReadChunk(chunk, kReadSize)) > 0;) {
        total += n;
        ConsumeReplyBytes(chunk, n);
    }
    EndReply();
    return total;
}

void ScoreClientImpl::ConsumeReplyBytes(const char* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\0') {
            line[linePos] = '\0';
            ParseReplyLine(line);
            linePos = 0;
            continue;
        }
        line[linePos++] = c;
        if (linePos == kLineSize) linePos = 0;  // wraps: an overlong line keeps only its tail
    }
}

void ScoreClientImpl::EndReply() {
    if (linePos > 0) {
        line[linePos] = '\0';
        ParseReplyLine(line);
    }
    linePos = 0;
}

void ScoreClientImpl::SetResponseText(const char* text) {
    std::strncpy(responseText, text ? text : "", kLineSize - 1);
    responseText[kLineSize - 1] = '\0';
}

bool ScoreClientImpl::ReplySaysSuccess() const {
    if (responseText[0] != ';') return false;
    const char* p = responseText + 1;
    while (IsBlank(*p)) ++p;
    const char* end = p;
    while (*end && !IsBlank(*end)) ++end;
    return end - p == 7 && std::strncmp(p, "success", 7) == 0;
}

void ScoreClientImpl::ParseReplyLine(const char* text) {
    if (!text || !*text) return;
    if (text[0] == ';') {
        if (std::strstr(text, "highscores"))
            inHighScores = true;
        else
            SetResponseText(text);
        return;
    }
    if (!inHighScores) return;

    // Fields between commas; a run of commas is one separator.
    char copy[kLineSize];
    std::strncpy(copy, text, kLineSize - 1);
    copy[kLineSize - 1] = '\0';
    const char* fields[1 + HighScoreRecord::kValueCount];
    int count = 0;
    char* saved = nullptr;
    for (char* field = strtok_r(copy, ",", &saved); field && count < 1 + HighScoreRecord::kValueCount;
         field = strtok_r(nullptr, ",", &saved))
        fields[count++] = field;
    if (count < 1 + HighScoreRecord::kValueCount) return;

    auto record = std::make_unique<HighScoreRecord>();
    record->name = fields[0];
    for (int i = 0; i < HighScoreRecord::kValueCount; ++i)
        if (!ReadNumber(fields[1 + i], record->values[i])) return;
    if (record->values[0] == 0) return;
    lastRecord = std::move(record);
}
