// main.cpp: the program entry.
#include <cstdio>

int main() {
    std::puts("Korubi");
    return 0;
}
