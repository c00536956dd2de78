// What an assessment report says besides the figures: who assessed, where and when, under which
// conditions, and the assessor's own texts. Kept in a side file of the project's data directory
// ("Evaluation.txt"), so that the project file keeps its layout and projects written before
// open unchanged (no side file: every field empty).
#pragma once

#include <array>
#include <string>

namespace lvx {

struct FicheEvaluation {
    std::string entreprise;  // company
    std::string site;        // site, workshop
    std::string evaluateur;  // assessor
    std::string date;        // date of the assessment, as typed
    std::string conditions;  // measurement or modelling conditions
    std::string contexte;    // the assessor's context (several lines)
    std::string conclusions; // the assessor's conclusions (several lines)
    std::string planAction;  // the action plan (several lines)

    bool operator==(const FicheEvaluation&) const = default;
};

// The side file's name in the data directory.
inline constexpr const char* kNomFicheEvaluation = "Evaluation.txt";

// The file's text: one "key=value" line per field, in UTF-8 (the assessor's texts may hold any
// character); inside a value "\" is written "\\" and a line end "\n", so that a text of several
// lines stays on its line.
std::string texteFicheEvaluation(const FicheEvaluation& fiche);
// Reads a side file written by texteFicheEvaluation. Unknown keys are ignored (a later version
// may add some); a line without "=" raises ErreurFichier naming the file and the line; an
// absent file gives an empty record.
FicheEvaluation lireFicheEvaluation(const std::string& chemin);

} // namespace lvx
