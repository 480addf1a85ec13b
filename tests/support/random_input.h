/*
 * Every draw comes from one mt19937_64 seeded in the constructor, so a seed replays the same picks
 * and texts as long as the calls come in the same order. Each helper uses a varying number of
 * draws, so adding or reordering a call shifts every value after it. text, number, name and choice
 * are built on between, chance and pick, and appendUtf8 turns their code points into UTF-8.
 */
#pragma once

// What a random user picks and types: numbers in a range, chances, and texts
// of every sort the sheet may get: any UTF-8 (control characters, line
// breaks, quotes, ideographs, code points beyond the first plane, now and
// then a NUL), huge and negative numbers and numbers with trailing text,
// identifiers, keywords and near-identifiers for names, and the spellings of
// the choice rows with a wrong one now and then.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : engine_(seed) {}

    // Both ends are included, so between(0, 9) yields one of ten values; low must not exceed high.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items)
    {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }

    std::string text(int maxCodePoints)
    {
        std::string out;
        // The length counts code points, not bytes: zero up to maxCodePoints, each taking one to
        // four bytes.
        const int n = between(0, maxCodePoints);
        for (int i = 0; i < n; ++i)
            appendUtf8(out, codePoint());
        return out;
    }

    // A megabyte of text with quotes, backslashes and line breaks.
    std::string megabyte()
    {
        std::string out;
        out.reserve(1 << 20);
        // One piece of up to 40 code points plus quote, backslash, CR and LF is repeated until the
        // text reaches 1 << 20 bytes. The result can exceed that by less than one piece; the four
        // fixed bytes make sure the loop ends.
        const std::string piece = text(40) + "'\\\r\n";
        while (out.size() < (1u << 20))
            out += piece;
        return out;
    }

    std::string number()
    {
        // Cases 0 to 3 give a plain small number four times in ten; case 9 falls to the default
        // and gives short random text.
        switch (between(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return std::to_string(between(-50, 400));
        case 4:
            return std::to_string(between(15, 25));  // around the smallest dragged side
        case 5: {  // huge, either sign
            std::string digits = chance(0.5) ? "-" : "";
            const int n = between(5, 30);
            for (int i = 0; i < n; ++i)
                digits.push_back(static_cast<char>('0' + between(i == 0 ? 1 : 0, 9)));
            return digits;
        }
        case 6:
            return std::string(pick(std::array<std::string_view, 8>{"2147483647", "-2147483648", "2147483648",
                                                                    "-2147483649", "32767", "32768", "-32768", "0"}));
        case 7:
            return std::string(
                pick(std::array<std::string_view, 8>{"", " 12", "+7", "-0", "12abc", "abc", "\t-3x", "1e3"}));
        default:
            return text(6);
        }
    }

    std::string name()
    {
        // Rolls 0 to 9 give an ASCII identifier (half the time), 10 to 15 ideographs, 16 a
        // keyword-like word, 17 a malformed name, and 18 to 19 random text.
        const int roll = between(0, 19);
        if (roll < 10) {  // an ASCII identifier
            static constexpr std::string_view head = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
            static constexpr std::string_view tail = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
            std::string out(1, head[static_cast<std::size_t>(between(0, static_cast<int>(head.size()) - 1))]);
            const int n = between(0, 12);
            for (int i = 0; i < n; ++i)
                out.push_back(tail[static_cast<std::size_t>(between(0, static_cast<int>(tail.size()) - 1))]);
            return out;
        }
        if (roll < 16) {  // ideographs, then maybe digits
            std::string out;
            const int n = between(1, 4);
            for (int i = 0; i < n; ++i)
                appendUtf8(out, static_cast<char32_t>(between(0x4E00, 0x9FFF)));
            if (chance(0.5))
                out += std::to_string(between(0, 99));
            return out;
        }
        if (roll == 16)
            return std::string(pick(std::array<std::string_view, 6>{"class", "None", "def", "lambda", "self", "True"}));
        if (roll == 17)
            return std::string(pick(std::array<std::string_view, 8>{"", "1abc", "a b", "a-b", "名字 ", "x.y", "_", "a\nb"}));
        return text(10);
    }

    // One of the row's spellings, or now and then any text.
    std::string choice(std::initializer_list<std::string_view> values)
    {
        // One time in five this returns any text of up to 8 code points; otherwise it picks evenly
        // among values, which must not be empty.
        if (chance(0.2))
            return text(8);
        return std::string(*(values.begin() + between(0, static_cast<int>(values.size()) - 1)));
    }

private:
    char32_t codePoint()
    {
        switch (between(0, 9)) {
        case 0:
        case 1:
        case 2:
            return static_cast<char32_t>(between(0x20, 0x7E));
        case 3:
            return static_cast<char32_t>(pick(std::array<int, 8>{'\r', '\n', '\t', 0x01, 0x1F, 0x7F, 0x85, 0x2028}));
        case 4:
            return static_cast<char32_t>(pick(std::array<int, 5>{'\'', '"', '\\', '{', '%'}));
        case 5:
            return static_cast<char32_t>(between(0x80, 0x7FF));
        case 6:
        case 7:
            return static_cast<char32_t>(between(0x4E00, 0x9FFF));
        case 8: {
            const int c = between(0x800, 0xFFFD);
            // Surrogates D800 to DFFF are not scalar values and cannot be written as UTF-8, so
            // they become U+3000, which therefore turns up more often than other code points.
            return static_cast<char32_t>(c >= 0xD800 && c <= 0xDFFF ? 0x3000 : c);
        }
        default:
            // NUL one time in twenty; otherwise a code point beyond the first plane, which
            // appendUtf8 writes as four bytes.
            return chance(0.05) ? U'\0' : static_cast<char32_t>(between(0x10000, 0x10FFFF));
        }
    }

    static void appendUtf8(std::string& out, char32_t c)
    {
        // Encodes by range: below 0x80 one byte, below 0x800 two, below 0x10000 three, else four;
        // for example U+4E00 becomes E4 B8 80.
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }

    std::mt19937_64 engine_;
};
