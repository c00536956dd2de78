// The edge of a program: an error worded in the user's language.
#include "common/TexteErreur.hpp"

#include "common/Erreurs.hpp"
#include "common/TMessageLvx.hpp"
#include "common/TTextesApplication.hpp"

#include <algorithm>
#include <optional>

namespace lvx {

namespace {

constexpr IndiceLangue kLangueAnglais = 1;

// The frames and words of one language, with the English catalogue to find the words in.
class Formulation {
public:
    explicit Formulation(const TTextesApplication& textes) : FTextes(textes) {
        if (textes.langue() == kLangueAnglais)
            return;
        try {
            FAnglais.emplace(textes.racine(), TypeMessage::Erreur, kLangueAnglais);
        } catch (const ErreurLvx&) {
            // No English catalogue to find the words in: they stay in English.
        }
    }

    std::string cadre(const Libelle& l) const {
        if (l.numero > 0)
            return messageOuAnglais(l.numero, l.anglais);
        // In English, or without the English catalogue, a word is its own text.
        if (!FAnglais)
            return l.anglais;
        const std::int32_t dernier = std::min(kDernierVocabulaire, FAnglais->nombreMessages());
        for (std::int32_t n = kPremierVocabulaire; n <= dernier; ++n)
            if (n != kHorsVocabulaire && FAnglais->message(n) == l.anglais)
                return messageOuAnglais(n, l.anglais);
        return l.anglais;
    }

private:
    std::string messageOuAnglais(std::int32_t numero, const std::string& anglais) const {
        try {
            std::string m = FTextes.message(numero, TypeMessage::Erreur);
            return m.empty() ? anglais : m;
        } catch (const ErreurLvx&) {
            return anglais;
        }
    }

    const TTextesApplication& FTextes;
    std::optional<TMessageLvx> FAnglais;
};

} // namespace

std::string texteLibelle(const Libelle& libelle, const TTextesApplication& textes) {
    const Formulation f(textes);
    return formulerLibelle(libelle, [&f](const Libelle& l) { return f.cadre(l); });
}

std::string texteErreur(const ErreurLvx& erreur, const TTextesApplication& textes) {
    return texteLibelle(erreur.libelleComplet(), textes);
}

std::string texteException(const std::exception& erreur, const TTextesApplication* textes) {
    if (const auto* lvx = dynamic_cast<const ErreurLvx*>(&erreur);
        lvx != nullptr && textes != nullptr)
        return texteErreur(*lvx, *textes);
    const std::string texte = erreur.what();
    return texte.empty() ? std::string(kCasNonGere) : texte;
}

std::string texteException(const std::exception_ptr& erreur, const TTextesApplication* textes) {
    if (!erreur)
        return {};
    try {
        std::rethrow_exception(erreur);
    } catch (const std::exception& e) {
        return texteException(e, textes);
    } catch (...) {
        return kCasNonGere;
    }
}

} // namespace lvx
