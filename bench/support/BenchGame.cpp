/*
 * Gives a headless test-kit game its own documents folder and a repeatable seed.
 */
#include "support/BenchGame.h"

namespace boxing::bench {

namespace {

testkit::HeadlessGame::Options optionsFor(const std::filesystem::path& documents, unsigned seed)
{
    testkit::HeadlessGame::Options options;
    options.documents = documents;
    options.random = testkit::seededRandom([seed](int) { return seed; });
    options.keepRecords = false;
    return options;
}

}  // namespace

// documents_ is declared before game_, so the folder exists before the game takes its path.
BenchGame::BenchGame(unsigned seed) : documents_(documentsFolder("documents")), game_(optionsFor(documents_.path(), seed)) {}

}  // namespace boxing::bench
