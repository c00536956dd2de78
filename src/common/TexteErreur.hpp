// The edge of a program: an error worded in the user's language. The code raises its errors
// with English pieces (common/Erreurs.hpp); the windows' message boxes and the command line word
// them here, with the texts of the program.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace lvx {

class ErreurLvx;
struct Libelle;
class TTextesApplication;

// Lines of the error catalogue holding the readers' words (what a field is, what was found):
// 16 to 99, then on from 101 (100 is a message of its own) up to 499. The English catalogue holds
// them as the code writes them, every other language their translation at the same line.
inline constexpr std::int32_t kPremierVocabulaire = 16;
inline constexpr std::int32_t kDernierVocabulaire = 499;
inline constexpr std::int32_t kHorsVocabulaire = 100;

// A message's pieces in the language of `textes`: the frames of the error catalogue by their
// number, the readers' words found by their English text; a frame or a word the catalogue lacks
// (or an empty line) stays in English, and so does all of it when the English catalogue cannot be
// read.
std::string texteLibelle(const Libelle& libelle, const TTextesApplication& textes);
// An error of the suite (an input error with its file and line) worded the same way.
std::string texteErreur(const ErreurLvx& erreur, const TTextesApplication& textes);

// Any exception: an error of the suite worded as above when texts are given, else its own text.
std::string texteException(const std::exception& erreur, const TTextesApplication* textes);
// The same for an exception kept as thrown; empty when there is none.
std::string texteException(const std::exception_ptr& erreur, const TTextesApplication* textes);

} // namespace lvx
