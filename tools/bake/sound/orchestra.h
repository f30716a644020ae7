#pragma once

#include "tools/bake/sound/signal.h"

namespace bake::sound {

/// General MIDI programs, counted from 0. Only instruments that suit the game are named.
enum class Instrument {
  Piano = 0,
  ElectricPiano = 4,
  Celesta = 8,
  Glockenspiel = 9,
  MusicBox = 10,
  Vibraphone = 11,
  Marimba = 12,
  Xylophone = 13,
  TubularBells = 14,
  Accordion = 21,
  Harmonica = 22,
  Guitar = 24,
  Bass = 32,
  Violin = 40,
  Pizzicato = 45,
  Harp = 46,
  Strings = 49,
  Choir = 53,
  Trumpet = 56,
  Tuba = 58,
  Bassoon = 70,
  Clarinet = 71,
  Flute = 73,
  Recorder = 74,
  Whistle = 78,
  Ocarina = 79,
  Banjo = 105,
  Kalimba = 108,
  SteelDrum = 114,
  Birds = 123,
  Telephone = 124,
  Applause = 126,
  Drums = 128,
};

/// One recorded note, held for `samples` and then left to ring out. The sound font is opened by the first
/// call, and only the instruments that play are decoded. Any thread may call.
Signal PlayNote(Instrument instrument, int key, size_t samples);

}  // namespace bake::sound
