#pragma once
// A short silent sound, which the player can open in any container name.
#include <QByteArray>

inline QByteArray silentWave() {
    QByteArray wave;
    const auto number = [&wave](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave.append(char((value >> (8 * i)) & 0xFF));
    };
    const quint32 samples = 1600;
    wave.append("RIFF");
    number(36 + samples, 4);
    wave.append("WAVEfmt ");
    number(16, 4);
    number(1, 2);
    number(1, 2);
    number(8000, 4);
    number(8000, 4);
    number(1, 2);
    number(8, 2);
    wave.append("data");
    number(samples, 4);
    wave.append(QByteArray(samples, char(0x80)));
    return wave;
}
