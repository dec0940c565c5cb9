#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// "3S 4S 5H" as card ids: rank A 2-9 T J Q K, suit S(pades) C(lubs) D(iamonds) H(earts).
inline std::vector<int> cards(const std::string& text)
{
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "SCDH";
    std::vector<int> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const auto rank = word.size() == 2 ? ranks.find(word[0]) : std::string::npos;
        const auto suit = word.size() == 2 ? suits.find(word[1]) : std::string::npos;
        EXPECT_NE(rank, std::string::npos) << word;
        EXPECT_NE(suit, std::string::npos) << word;
        if (rank != std::string::npos && suit != std::string::npos)
            out.push_back(int(suit * 13 + rank));
    }
    return out;
}

} // namespace testsupport
