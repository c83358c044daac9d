#pragma once
// The tares of the box: packaging, trolley and hook rack.
struct EstadoTara {
    double p_tara = 0, p_pesoCarretilha = 0, p_pesoGancheira = 0;
    double taraAgregada = 0;
    double vUtilizaEmbalagemPlastica = 0; // 1 when the product is packed in a plastic bag
};
