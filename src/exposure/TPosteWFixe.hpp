// A fixed workstation: one point (the worker's eye) with one mesh cell, its search of the
// direction of maximum risk, its indices in the line of sight, its record of "PWF.DAT" and its
// result files "PWF<n>.txt", "ContribPWF<n>.txt" and "PWF<n>Dom.txt".
#pragma once

#include "common/ListeBase1.hpp"
#include "exposure/TPoste.hpp"
#include "exposure/TSvMaille.hpp"

#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TPosteWFixe : public TPoste {
public:
    // At (0, 0, 0), looking along +z.
    TPosteWFixe();
    // Reads the common record (duration, origin, rotations); the filter flag is left to the
    // reader of the room's file.
    explicit TPosteWFixe(LecteurTexte& fichier);
    TPosteWFixe(const TPosteWFixe& poste_copie);

    void init(const TPoste& poste_copie) override;
    std::unique_ptr<TPoste> clone() const override { return std::make_unique<TPosteWFixe>(*this); }
    void initOrigine(const TPoint3DLvx& origine_poste) override;
    void remiseAZero() override;
    void valeurCalculeeAzero() override;
    // Searches the directions of maximum risk at the point; the indices of the location become
    // those in the directions of maximum risk.
    void rechDirectionRisqueMax(bool calc_peau, const TabSource& sources_etudiees) override;
    // Indices in the line of sight; true when some domain exceeds its limit.
    bool risqueDansDirectionAxeVision(const TabSource& sources_etudiees) override;
    bool risqueDansDirectionUneSourceOeilSeulement(TSource& source_etudiee) override;
    bool risqueDansDirectionRisqueMax(const TabSource& sources_etudiees) override;
    void sauvegarde(const TTextesApplication& textes, const std::string& repertoire_travail,
                    std::int32_t num_fichier, TypeRefVLE referentiel_de_risque) const override;
    void sauvegardeConfig(EcrivainTexte& fichier) const override;

    // The whole computation of a workstation: the search, the line of sight turned toward the
    // direction of maximum risk, and the indices and risk flags in that line of sight (which
    // the result and radiation-effects files then hold).
    bool calculePoste(bool calc_peau, const TabSource& sources_etudiees);

    void initAxeVisdansDirectionRisqueMax();
    void initAxeVisdansDirectionRisque(NomDomaine domaine_etudie);

    // "PWF<n>.txt" and "ContribPWF<n>.txt" in the directory (ending with a separator).
    void ecritFichiersResultats(const std::string& repertoire, std::int32_t num_fichier) const;
    // Reads them back: the contributions for num_source sources and the directions of maximum
    // risk (the index sections are recomputed by a new search).
    void ChargeResultats(const std::string& repertoire_appli, std::int32_t num_fichier,
                         std::int32_t num_source);

    const TSvMaille& getMaille() const { return FMaille; }
    const TVecteur& getDirectionRisqueMax() const { return FDirectionRisqueMax; }

protected:
    std::vector<TSvMaille*> pointsEvalues() override { return {&FMaille}; }

private:
    TSvMaille FMaille;
    TVecteur FDirectionRisqueMax;
};

// "PWF.DAT": the count, an empty line, then each workstation's record and an empty line.
void sauvegardeFichierPostesFixes(const std::string& chemin,
                                  const ListeBase1<std::unique_ptr<TPosteWFixe>>& postes);
// Reads "PWF.DAT" whole into a new list (filters read under the data root); a truncated file,
// a field that is not a number or a filter that cannot be read raises ErreurFichier naming the
// file and the line, and no list is returned.
// Filters are read under the data root racine.
ListeBase1<std::unique_ptr<TPosteWFixe>> chargeFichierPostesFixes(const std::string& racine,
                                                                  const std::string& chemin);

} // namespace lvx
