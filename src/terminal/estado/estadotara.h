#pragma once
// The tares of the box: packaging, trolley and hook rack, the industrial container and its rods.
struct EstadoTara {
    double p_tara = 0, p_pesoCarretilha = 0, p_pesoGancheira = 0;
    double taraAgregada = 0;
    double peso_embalagem_agregado = 0;
    double tara_embalagem = 0, peso_embalagem_externa = 0; // packaging and outer box
    double idRecipienteIndustrial = 0, pesoRecipiente = 0; // the industrial container chosen
    double vtaraVara = 0;                                  // one rod of the product
    double vTaraTotalVara = 0;                             // the rods on the container
    double vTaraTotalRecipiente = 0;                       // the container with its rods
    double vUtilizaEmbalagemPlastica = 0;                  // 1 when the product is packed in a plastic bag
};
