// The texts of a program: the data root, the user's language and the three message catalogues
// of that language, read once when the program starts. The program's application context owns
// them (sources/TContexteApplication.hpp) and installs them for the lifetime of main; the message
// lookups, the language and the data root of the texts are read from the installed set, never
// from the files again. Nothing in a set changes after construction, so every thread may read it.
#pragma once

#include "common/MessagesLangue.hpp"
#include "common/TMessageLvx.hpp"

#include <array>
#include <string>

namespace lvx {

class TTextesApplication {
public:
    // Reads under racine (ending with a separator) the language of its parameter file and the
    // three catalogues of that language. A missing or faulty file raises ErreurFichier naming it.
    explicit TTextesApplication(const std::string& racine);
    // The same with the language chosen by the caller rather than the parameter file.
    TTextesApplication(const std::string& racine, IndiceLangue langue);

    TTextesApplication(const TTextesApplication&) = delete;
    TTextesApplication& operator=(const TTextesApplication&) = delete;

    const std::string& racine() const { return FRacine; }
    IndiceLangue langue() const { return FLangue; }
    const TMessageLvx& catalogue(TypeMessage type) const;
    // Text of message `indice` (1-based) of the catalogue of that kind; ErreurLvx outside it.
    std::string message(std::int32_t indice, TypeMessage type) const {
        return catalogue(type).message(indice);
    }

    // The set the program installed, or null when none is installed.
    static const TTextesApplication* installes();

    // Makes a set the installed one for its own lifetime and puts back the one it replaced
    // when it ends. Installations nest (a test over its own data root); they are made and
    // ended on the main thread while no task runs.
    class Installation {
    public:
        explicit Installation(const TTextesApplication& textes);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        [[maybe_unused]] const TTextesApplication* FInstalles; // checked by the destructor
        const TTextesApplication* FPrecedents;
    };

private:
    std::string FRacine;
    IndiceLangue FLangue = 0;
    std::array<TMessageLvx, 3> FCatalogues;
};

// The installed texts; ErreurLvx when no program context is installed (a program builds one
// at start-up, a test builds its own over its data root).
const TTextesApplication& textesInstalles();

} // namespace lvx
