// Contributions of the sources and their text file.
#include "exposure/TContribSource.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/TSurfaceReceptrice.hpp"
#include "geometry/Mathlvx.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TDomaine.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

namespace lvx {

namespace {

using D = NomDomaine;

constexpr std::array<D, 9> kEnsembleEclairement = {D::Dom_Uvr,   D::Dom_Uvbc,   D::Dom_Uva,
                                                   D::Dom_Vis_E, D::Dom_VisIra, D::Dom_Ira,
                                                   D::Dom_Ir,    D::Dom_IrPeau, D::Dom_lumineux_E};
constexpr std::array<D, 9> kEnsembleLuminance = {D::Dom_Uvr,   D::Dom_Uvbc,   D::Dom_Uva,
                                                 D::Dom_Vis_L, D::Dom_VisIra, D::Dom_Ira,
                                                 D::Dom_Ir,    D::Dom_IrPeau, D::Dom_lumineux_L};
constexpr std::array<D, 9> kEnsembleIndice = {D::Dom_Uvr,   D::Dom_Uvbc,  D::Dom_Uva,
                                              D::Dom_Vis_E, D::Dom_Vis_L, D::Dom_VisIra,
                                              D::Dom_Ira,   D::Dom_Ir,    D::Dom_IrPeau};

// Position of a stored domain in TDomaine's arrays.
std::size_t rang(NomDomaine d) {
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        if (kDomainesStockes[i] == d)
            return i;
    LVX_INATTEIGNABLE("a domain that is not stored");
}

// The rows of the file, in order: label, domain of the index and irradiance fields, domain of
// the radiance field (Dom_Global when the row has none).
struct Ligne {
    const char* libelle;
    D domaine;
    bool eclairement;
    bool luminance;
};
constexpr std::array<Ligne, 9> kLignesIndice = {{
    {"    Uvr       ", D::Dom_Uvr, true, true},
    {"    Uvbc      ", D::Dom_Uvbc, true, true},
    {"    Uva       ", D::Dom_Uva, true, true},
    {"    Vis Ecl   ", D::Dom_Vis_E, true, false},
    {"    Vis Lum   ", D::Dom_Vis_L, false, true},
    {"    VisIra    ", D::Dom_VisIra, true, true},
    {"    Ira       ", D::Dom_Ira, true, true},
    {"    Ir        ", D::Dom_Ir, true, true},
    {"    IrPeau    ", D::Dom_IrPeau, true, false},
}};
constexpr const char* kLibelleLumineux = "    Lumineux  ";
constexpr const char* kEcart = "          ";

} // namespace

TContribSource::TContribSource(std::int32_t nb_sources)
    : FNbSource(nb_sources), FNbcontribLum(nb_sources), FNbcontribEcl(nb_sources),
      FNbcontribInd(nb_sources), FValeurInd(nb_sources) {}

void TContribSource::init(const TContribSource& c) {
    if (&c == this)
        return;
    init(c.FNbSource);
    FNbcontribLum.init(c.FNbcontribLum);
    FNbcontribEcl.init(c.FNbcontribEcl);
    FNbcontribInd.init(c.FNbcontribInd);
    FValeurInd.init(c.FValeurInd);
}

void TContribSource::init(std::int32_t nb_sources) {
    FNbSource = nb_sources;
    FNbcontribLum.initTaille(nb_sources);
    FNbcontribEcl.initTaille(nb_sources);
    FNbcontribInd.initTaille(nb_sources);
    FValeurInd.initTaille(nb_sources);
    toutAZero();
}

void TContribSource::toutAZero() {
    FNbcontribLum.toutaZero();
    FNbcontribEcl.toutaZero();
    FNbcontribInd.toutaZero();
    FValeurInd.toutaZero();
}

namespace {

// Visits what one evaluated surface adds: compteur(table, domain, source) for each count to
// raise by one (0 irradiance, 1 radiance, 2 index), maxi(domain, source, value) for each
// largest index to raise. Sources outside 1 .. n are left out.
template <class Compteur, class Maxi>
void parcourtContribution(const TSurfaceReceptrice& S, std::int32_t n, Compteur&& compteur,
                          Maxi&& maxi) {
    const auto comptes = [&](const TDomaine& valeurs, NomDomaine d, std::uint8_t table) {
        const std::size_t r = rang(d);
        if (!(valeurs.*TDomaine::kValeurs[r] > kSeuilValeurAbsente))
            return;
        const auto& liste = valeurs.*TDomaine::kListes[r];
        for (std::size_t j = 1; j < liste.size(); ++j) {
            const std::int32_t k = liste[j];
            if (k >= 1 && k <= n)
                compteur(table, d, k);
        }
    };
    for (const D d : kEnsembleEclairement)
        comptes(S.getEclairementMax(), d, 0);
    for (const D d : kEnsembleLuminance)
        comptes(S.getLuminance(), d, 1);
    for (const D d : kEnsembleIndice) {
        const TDomaine& im = S.getIndiceMax();
        const std::size_t r = rang(d);
        const double v = im.*TDomaine::kValeurs[r];
        if (!(v > kSeuilValeurAbsente))
            continue;
        comptes(im, d, 2);
        const auto& liste = im.*TDomaine::kListes[r];
        for (std::size_t j = 1; j < liste.size(); ++j) {
            const std::int32_t k = liste[j];
            if (k >= 1 && k <= n)
                maxi(d, k, v);
        }
    }
}

} // namespace

void TContribSource::ajouteContribution(const TSurfaceReceptrice& S) {
    parcourtContribution(
        S, FNbSource,
        [this](std::uint8_t table, NomDomaine d, std::int32_t k) {
            TIntDomaine& t = table == 0   ? FNbcontribEcl
                             : table == 1 ? FNbcontribLum
                                          : FNbcontribInd;
            ++t.tableau(d)[static_cast<std::size_t>(k)];
        },
        [this](NomDomaine d, std::int32_t k, double v) {
            double& m = FValeurInd.tableau(d)[static_cast<std::size_t>(k)];
            m = std::max(m, v);
        });
}

void TContribSource::noteContribution(const TSurfaceReceptrice& S, Apport& apport) const {
    apport.comptes.clear();
    apport.valeurs.clear();
    parcourtContribution(
        S, FNbSource,
        [&apport](std::uint8_t table, NomDomaine d, std::int32_t k) {
            apport.comptes.push_back({table, d, k});
        },
        [&apport](NomDomaine d, std::int32_t k, double v) {
            apport.valeurs.push_back({d, k, v});
        });
}

void TContribSource::ajouteApport(const Apport& apport) {
    for (const Apport::Compte& c : apport.comptes) {
        TIntDomaine& t = c.table == 0   ? FNbcontribEcl
                         : c.table == 1 ? FNbcontribLum
                                        : FNbcontribInd;
        ++t.tableau(c.domaine)[static_cast<std::size_t>(c.source)];
    }
    for (const Apport::Valeur& v : apport.valeurs) {
        double& m = FValeurInd.tableau(v.domaine)[static_cast<std::size_t>(v.source)];
        m = std::max(m, v.valeur);
    }
}

void TContribSource::ajouteContributionLuminance(NomDomaine d, const std::vector<double>& indices) {
    auto& valeurs = FValeurInd.tableau(d);
    const std::int32_t n = std::min(FNbSource, static_cast<std::int32_t>(indices.size()) - 1);
    double meilleur = kSeuilValeurAbsente;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double v = indices[static_cast<std::size_t>(k)];
        valeurs[static_cast<std::size_t>(k)] = std::max(valeurs[static_cast<std::size_t>(k)], v);
        if (v > meilleur)
            meilleur = v;
    }
    if (!(meilleur > kSeuilValeurAbsente))
        return;
    auto& lum = FNbcontribLum.tableau(d);
    auto& ind = FNbcontribInd.tableau(d);
    for (std::int32_t k = 1; k <= n; ++k) {
        const double v = indices[static_cast<std::size_t>(k)];
        if (v >= meilleur - meilleur / 1000.0) {
            ++lum[static_cast<std::size_t>(k)];
            ++ind[static_cast<std::size_t>(k)];
        }
    }
}

void TContribSource::ajoute(const TContribSource& a) {
    const auto n = static_cast<std::size_t>(std::min(FNbSource, a.FNbSource));
    for (const auto tableau : TIntDomaine::kTableaux)
        for (auto [ici, la] : {std::pair{&FNbcontribLum, &a.FNbcontribLum},
                               std::pair{&FNbcontribEcl, &a.FNbcontribEcl},
                               std::pair{&FNbcontribInd, &a.FNbcontribInd}}) {
            auto& t = ici->*tableau;
            const auto& u = la->*tableau;
            for (std::size_t k = 1; k <= n; ++k)
                t[k] += u[k];
        }
    for (const auto tableau : TReelDomaine::kTableaux) {
        auto& t = FValeurInd.*tableau;
        const auto& u = a.FValeurInd.*tableau;
        for (std::size_t k = 1; k <= n; ++k)
            t[k] = std::max(t[k], u[k]);
    }
}

void TContribSource::contributionSources(NomGrandeur grandeur, NomDomaine nom_domaine,
                                         std::vector<std::int32_t>& tab_num_source) {
    TIntDomaine* table = nullptr;
    switch (grandeur) {
    case NomGrandeur::Eclairement:
        table = &FNbcontribEcl;
        break;
    case NomGrandeur::Luminance:
        table = &FNbcontribLum;
        break;
    case NomGrandeur::Indice:
        table = &FNbcontribInd;
        break;
    default:
        LVX_INATTEIGNABLE("a quantity without contribution counts");
    }
    TabDouble comptes(static_cast<std::size_t>(FNbSource) + 1, 0.0);
    if (nom_domaine == D::Dom_Vis) {
        for (std::size_t k = 1; k < comptes.size(); ++k)
            comptes[k] = std::max(table->FVisEcl[k], table->FVisLum[k]);
    } else {
        if (nom_domaine == D::Dom_Global)
            table->prendreMaxDomaineDansGlobal();
        else
            LVX_ASSERT(static_cast<int>(nom_domaine) <= static_cast<int>(D::Dom_Global));
        const auto& t = table->tableau(nom_domaine);
        for (std::size_t k = 1; k < comptes.size(); ++k)
            comptes[k] = t[k];
    }
    const std::size_t n = std::min(comptes.size(), tab_num_source.size());
    if (n < 2)
        return;
    comptes.resize(n);
    std::vector<std::int32_t> indices(tab_num_source.begin(),
                                      tab_num_source.begin() + static_cast<std::ptrdiff_t>(n));
    indices = trierDecroissantAvecIndices(std::move(indices), comptes);
    std::copy(indices.begin() + 1, indices.end(), tab_num_source.begin() + 1);
}

double TContribSource::valeurMax(NomGrandeur grandeur, NomDomaine nom_domaine,
                                 std::int32_t num_source) const {
    LVX_ASSERT(grandeur == NomGrandeur::Indice && nom_domaine != D::Dom_Vis &&
               nom_domaine != D::Dom_Global);
    return FValeurInd.retourneValeur(nom_domaine, num_source);
}

void TContribSource::sauvegardeFichier(const std::string& nom_fichier) const {
    EcrivainTexte e;
    e.ligne("Contribution des sources");
    e.ligne("Domaine  :  Nb contrib       valeur max       Nb contrib     Nb contrib     ");
    e.ligne("            Indice            Indice          Eclairement    Luminance     ");
    for (std::int32_t k = 1; k <= FNbSource; ++k) {
        const auto i = static_cast<std::size_t>(k);
        e.texte("Source n° ").entier(k).finLigne();
        for (const Ligne& l : kLignesIndice) {
            e.texte(l.libelle)
                .entier(FNbcontribInd.tableau(l.domaine)[i], 3)
                .texte(kEcart)
                .e13(FValeurInd.tableau(l.domaine)[i]);
            if (l.eclairement)
                e.texte(kEcart).entier(FNbcontribEcl.tableau(l.domaine)[i], 3);
            else
                e.texte(kEcart).texte("   ");
            if (l.luminance)
                e.texte(kEcart).entier(FNbcontribLum.tableau(l.domaine)[i], 3);
            e.finLigne();
        }
        e.texte(kLibelleLumineux)
            .texte("      ")
            .texte(kEcart)
            .texte(kEcart)
            .texte(kEcart)
            .entier(FNbcontribEcl.FLlumineuxEcl[i], 3)
            .texte(kEcart)
            .entier(FNbcontribLum.FLumineuxLum[i], 3)
            .finLigne();
        e.finLigne();
    }
    e.enregistrer(nom_fichier, Encodage::Cp1252);
}

void TContribSource::chargeFichier(const std::string& nom_fichier, std::int32_t nb_sources) {
    // Read into a new table first: a faulty file leaves this one as it was.
    TContribSource lu(nb_sources);
    LecteurTexte f(nom_fichier, Encodage::Cp1252);
    auto ligneSuivante = [&](const char* attendu) { return f.ligneObligatoire(attendu); };
    for (int i = 0; i < 3; ++i)
        ligneSuivante("the heading of the contributions");
    for (std::int32_t k = 1; k <= nb_sources; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string titre = ligneSuivante("the line \"Source n° \"");
        if (titre.rfind("Source n", 0) != 0)
            throw ErreurFichier::attendu(
                f.nomFichier(), f.numeroLigne() - 1,
                Libelle::texteValeur("\"Source n° " + std::to_string(k) + "\""),
                Libelle::texteValeur("\"" + titre + "\""));
        std::size_t r = 0;
        while (true) {
            const std::int64_t numero = f.numeroLigne();
            const std::string ligne = ligneSuivante("a row of the contributions");
            const std::string libelle = sansBlancsAutour(ligne.substr(0, 14));
            const auto champs = champsDe(ligne.size() > 14 ? ligne.substr(14) : std::string());
            auto entier = [&](std::size_t j) {
                std::int32_t v = 0;
                if (j >= champs.size() || !analyserEntier(champs[j], v))
                    throw ErreurFichier::attendu(
                        f.nomFichier(), numero,
                        Libelle::compose("a count in row \"%1\"", {Libelle::texteValeur(libelle)}),
                        Libelle::texteValeur("\"" + (j < champs.size() ? champs[j] : "") + "\""));
                return v;
            };
            auto reel = [&](std::size_t j) {
                double v = 0;
                if (j >= champs.size() || !analyserReel(champs[j], v) || !std::isfinite(v))
                    throw ErreurFichier::attendu(
                        f.nomFichier(), numero,
                        Libelle::compose("a largest index in row \"%1\"",
                                         {Libelle::texteValeur(libelle)}),
                        Libelle::texteValeur("\"" + (j < champs.size() ? champs[j] : "") + "\""));
                return v;
            };
            if (libelle == sansBlancsAutour(kLibelleLumineux) && r >= kLignesIndice.size() - 1) {
                lu.FNbcontribEcl.FLlumineuxEcl[i] = entier(0);
                lu.FNbcontribLum.FLumineuxLum[i] = entier(1);
                break;
            }
            if (r >= kLignesIndice.size() || libelle != sansBlancsAutour(kLignesIndice[r].libelle))
                throw ErreurFichier::attendu(
                    f.nomFichier(), numero,
                    Libelle::compose(
                        "the row \"%1\"",
                        {Libelle::texteValeur(r < kLignesIndice.size()
                                                  ? sansBlancsAutour(kLignesIndice[r].libelle)
                                                  : sansBlancsAutour(kLibelleLumineux))}),
                    Libelle::texteValeur("\"" + libelle + "\""));
            const Ligne& l = kLignesIndice[r];
            lu.FNbcontribInd.tableau(l.domaine)[i] = entier(0);
            lu.FValeurInd.tableau(l.domaine)[i] = reel(1);
            std::size_t j = 2;
            if (l.eclairement)
                lu.FNbcontribEcl.tableau(l.domaine)[i] = entier(j++);
            if (l.luminance)
                lu.FNbcontribLum.tableau(l.domaine)[i] = entier(j++);
            ++r;
        }
        if (!f.finFichier())
            f.passerLigne();
    }
    init(lu);
}

} // namespace lvx
