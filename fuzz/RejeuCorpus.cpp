// Replays the inputs of a fuzz target without libFuzzer (files, and files under folders, named on
// the command line): each target's corpus and regression inputs run in the test suite.
#include "FuzzCommun.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

int rejouer(const std::filesystem::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    const std::vector<char> octets((std::istreambuf_iterator<char>(f)),
                                   std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    int n = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p = argv[i];
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file())
                    n += rejouer(e.path());
        } else {
            n += rejouer(p);
        }
    }
    std::cout << n << " inputs replayed\n";
    return n > 0 ? 0 : 1;
}
