// Writes the BMI chart the BMI page shows: bmichart OUT.csv
//
//   BMI,19,20,...,40
//   Height (inches),WEIGHT IN POUNDS,,...     (caption row, as wide as the others)
//   58,91,96,...                              (height, then the weight for each BMI)
//
// weight = BMI x height^2 / 703 in pounds and inches, rounded to the nearest pound.
#include <cstdio>

namespace {

constexpr int kFirstHeight = 48;
constexpr int kLastHeight = 84;
constexpr int kFirstBmi = 19;
constexpr int kLastBmi = 40;

// Integer rounding: 703 is odd, so no product lands exactly on a half pound.
int weightFor(int bmi, int inches)
{
    return (bmi * inches * inches + 703 / 2) / 703;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bmichart OUT.csv\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("BMI", out);
    for (int bmi = kFirstBmi; bmi <= kLastBmi; ++bmi)
        std::fprintf(out, ",%d", bmi);
    std::fputs("\nHeight (inches),WEIGHT IN POUNDS", out);
    for (int bmi = kFirstBmi + 1; bmi <= kLastBmi; ++bmi)
        std::fputc(',', out);
    std::fputc('\n', out);
    for (int inches = kFirstHeight; inches <= kLastHeight; ++inches) {
        std::fprintf(out, "%d", inches);
        for (int bmi = kFirstBmi; bmi <= kLastBmi; ++bmi)
            std::fprintf(out, ",%d", weightFor(bmi, inches));
        std::fputc('\n', out);
    }
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
