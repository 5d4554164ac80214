// Measures the game against the goals in docs/PERFORMANCE.md.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <benchmark/benchmark.h>

#include "launch.h"

int main(int argc, char** argv) {
    try {
        // Checked before the benchmark library sees the arguments, as it would report this one as
        // unrecognised. Comparing with a `string_view` compares the text, not the pointers.
        if (argc == 3 && argv[1] == gulpo::bench::BE_THE_GAME) {
            gulpo::bench::BeTheGame(argv[2]);
            return EXIT_SUCCESS;
        }
        benchmark::Initialize(&argc, argv);
        // `Initialize` takes the flags it knows out of `argv`, so whatever remains is a mistake.
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            return EXIT_FAILURE;
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gulpo-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
