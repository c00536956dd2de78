// What both programs ask of their installation before anything else: where the data tree lies,
// the user's language, the installed version. The data root and the version go back to the
// working directory and to the parameter file at every query; the language is the one the
// program's context read when it started (common/TTextesApplication.hpp).
#pragma once

#include "common/MessagesLangue.hpp"

#include <string>

namespace lvx {

class LecteurTexte;

// The data root, ending with '/'. By default the parent of the working directory (programs run
// from <root>/EXE); when that parent holds no EXE/Lumivex.ini, the parent of the folder of the
// running program (also when neither holds it, if that folder is an installation's EXE folder).
// definirRacineForcee (the --root option) overrides both.
std::string repertoireRacine();
void definirRacineForcee(const std::string& dossier); // empty string: back to the default rule
// The folder definirRacineForcee set (with its trailing separator), empty when none is set.
std::string racineForcee();

// The root that the working directory alone gives: its parent, kept with a trailing separator;
// a filesystem root is its own root.
std::string racineDepuisRepertoire(const std::string& repertoireTravail);

// Path of the parameter file: root + "EXE\Lumivex.ini".
std::string cheminParametres();

// The language of the installed texts, read from the parameter file when the program's context
// was built; ErreurLvx when no context is installed.
IndiceLangue langueCourante();
// The language chosen by the line "LANGUE=" (its last two characters) of the parameter file of
// the data root `racine` (ending with a separator), read now. Throws ErreurFichier when the
// parameter file is missing or unreadable.
IndiceLangue langueDeLaRacine(const std::string& racine);
// Whether language functions pass their notes to the trace (the source editor keeps silent).
void definirTraceLangue(bool actif);

std::string codeLangue(IndiceLangue indice); // "fr", "en", "sp", "de"; others give "fr"

// base + CODE in upper case + suffix: nomFichierLangue("Erreur", 1, ".txt") == "ErreurEN.txt".
std::string nomFichierLangue(const std::string& base, IndiceLangue indice,
                             const std::string& suffixe);

inline constexpr const char* kPasDeVersionConnue = "PAS DE VERSION CONNUE";
// The installed version (the line "VERSION=" of the parameter file), or kPasDeVersionConnue.
std::string versionLogiciel();

// The first line from the current position that begins with `cle` (case-sensitive), whole;
// empty when the end of the file comes first.
std::string lireLigneCle(const std::string& cle, LecteurTexte& fichier);

std::string cheminIcone(const std::string& nom); // root + "icones\" + name

// Diagnostic trace: nothing reaches the user. When the environment variable LUMIVEX_TRACE names
// a file, the lines are appended to it.
void tracerDebug(const std::string& texte);

// Masks the six floating-point exceptions: divisions by zero give infinities and invalid
// operations NaN, arithmetic raises nothing. Every program calls it first.
void masquerExceptionsFlottantes();

} // namespace lvx
