// The bridge to the converter and the dialogue, which run as WebAssembly (quillomat.js): code
// page 852 from the program's own table, the heap, the conversion record read by the offsets
// that quillomat_web.cpp exports, and window.quillomat for other pages and for tests.
// Everything the page shows comes from what these return.
import {covering} from "./covering.js";
import {elementName} from "./element_names.js";
import {judgeConsoleWord} from "./judge.js";

const replacementByte = 0x3f; // "?", for characters that code page 852 lacks

// The converter in WebAssembly, with code page 852 taken from the program's own table.
function makeConverter(module) {
  // Code page 852 and windows-1252 agree on the bytes below 0x80, and windows-1252 gives
  // each byte from 0x80 up a character of its own. So bytes decode through the browser's
  // own windows-1252 decoder, and then its characters from 0x80 up become code page 852's:
  // a few times faster, on the 800 KB of the longest trace, than a table lookup a byte.
  const encodeTable = new Map();
  const fromWindows1252 = new Map();
  const windows1252 = new TextDecoder("windows-1252");
  for (let byte = 0; byte < 256; ++byte) {
    const codePoint = module._quillomatCodePoint(byte);
    encodeTable.set(codePoint, byte);
    if (byte >= 0x80) {
      fromWindows1252.set(windows1252.decode(Uint8Array.of(byte)), String.fromCharCode(codePoint));
    }
  }
  const maxTextLength = module._quillomatMaxTextLength();
  // Where ConversionState's fields stand in its record, as the C++ says.
  const layout = {
    symbolIndices: module._quillomatSymbolIndicesOffset(),
    currentChar: module._quillomatCurrentCharOffset(),
    symbolCount: module._quillomatSymbolCountOffset(),
    upperText: module._quillomatUpperTextOffset(),
    upperTextSize: module._quillomatUpperTextSize(),
  };

  // Each character becomes its byte; one that the code page lacks, a surrogate pair
  // included, becomes one "?".
  function encode(text) {
    const bytes = new Uint8Array(text.length);
    let size = 0;
    for (const character of text) {
      const codePoint = character.codePointAt(0);
      const byte = codePoint < 0x80 ? codePoint : encodeTable.get(codePoint);
      bytes[size++] = byte === undefined ? replacementByte : byte;
    }
    return bytes.subarray(0, size);
  }

  function decode(bytes) {
    return windows1252.decode(bytes).replace(/[^\0-\x7f]/g, (character) => fromWindows1252.get(character));
  }

  // The heap can grow during any call, so its view is taken afresh after each one.
  function setInput(bytes) {
    const address = module._quillomatInput(bytes.length);
    module.HEAPU8.set(bytes, address);
  }

  function outputBytes() {
    const address = module._quillomatOutput();
    return module.HEAPU8.slice(address, address + module._quillomatOutputSize());
  }

  const symbols = [];
  for (let i = 0, count = module._quillomatSymbolCount(); i < count; ++i) {
    module._quillomatSymbol(i);
    symbols.push(decode(outputBytes()));
  }

  // The console's answer to the input, with the bytes it read: [leading blanks and word],
  // and the word's own bytes. The console reads only the start of a long input, so only a
  // start is handed over, and more of it only when the reading used all of that start.
  // The blanks before the word are skipped here, as the console's reading skips them, so
  // that however many there are, none of them reaches the WebAssembly's memory: blanks are
  // the bytes 0x09 to 0x0D and 0x20, which only the characters of the same codes encode to.
  function answerBytes(text) {
    let blanks = 0;
    for (let code = text.charCodeAt(0); (code >= 0x09 && code <= 0x0d) || code === 0x20;) {
      code = text.charCodeAt(++blanks);
    }
    const rest = blanks > 0 ? text.slice(blanks) : text;
    for (let length = 4096; ; length *= 16) {
      const whole = length >= rest.length;
      const bytes = encode(whole ? rest : rest.slice(0, length));
      setInput(bytes);
      const read = module._quillomatAnswer();
      if (whole || read < bytes.length) {
        const wordSize = module._quillomatWordSize();
        return {
          output: outputBytes(),
          read: blanks + read,
          blanks: blanks,
          word: bytes.slice(read - wordSize, read),
        };
      }
    }
  }

  // The conversion record as the converter left it.
  function readState() {
    const heap = module.HEAPU8;
    const state = module._quillomatState();
    const view = new DataView(heap.buffer);
    const symbolCount = view.getInt32(state + layout.symbolCount, true);
    const symbolIndices = Array.from(new Int32Array(heap.buffer, state + layout.symbolIndices, symbolCount));
    const upper = heap.subarray(state + layout.upperText, state + layout.upperText + layout.upperTextSize);
    const end = upper.indexOf(0);
    return {
      upperText: decode(upper.subarray(0, end < 0 ? upper.length : end)),
      currentChar: view.getInt32(state + layout.currentChar, true),
      symbolCount: symbolCount,
      symbolIndices: symbolIndices,
    };
  }

  // convertText on the bytes: the conversion record, and the trace when asked for.
  function convertBytes(bytes, trace) {
    setInput(bytes);
    const found = module._quillomatConvert(trace ? 1 : 0) === 1;
    const traceText = decode(outputBytes());
    // A refused text leaves the record as it was, so its answer is the zeroed one.
    const state = bytes.length > maxTextLength
      ? {upperText: "", currentChar: 0, symbolCount: 0, symbolIndices: []} : readState();
    return {found: found, ...state, symbols: state.symbolIndices.map((index) => symbols[index]),
            trace: traceText};
  }

  return {encode, decode, answerBytes, convertBytes, symbols, maxTextLength};
}

// The converter, once its WebAssembly has started. The WebAssembly travels inside
// quillomat.js as base64 and is handed over as bytes: a page opened from a file may not
// fetch it.
export function loadConverter() {
  const encoded = atob(self.quillomatWasm);
  const wasmBinary = new Uint8Array(encoded.length);
  for (let i = 0; i < encoded.length; ++i) wasmBinary[i] = encoded.charCodeAt(i);
  return self.createQuillomat({wasmBinary: wasmBinary}).then(makeConverter);
}

export function publish(converter) {
  window.quillomat = Object.freeze({
    // The Polish name of entry index of the converter's symbols, undefined outside them.
    elementName(index) {
      return elementName(index);
    },
    // A covering of the word that the console reads from input by the converter's symbols,
    // as entry indices, that keeps the greedy choices longest; null when none exists.
    covering(input) {
      return covering(converter.answerBytes(String(input)).word, converter.symbols);
    },
    // What the console program writes after its prompt when its standard input holds input.
    answer(input) {
      return converter.decode(converter.answerBytes(String(input)).output);
    },
    // convertText on text from a zeroed state.
    convert(text, trace) {
      return converter.convertBytes(converter.encode(String(text)), Boolean(trace));
    },
    // The verdict on a spelling, entry indices, of the word that the console reads from input:
    // {spellsPrefix, spellsWord, isProgramAnswer, departsAt}, or null for a word the console
    // refuses or reads as empty.
    judge(input, indices) {
      return judgeConsoleWord(converter.answerBytes(String(input)).word, converter.maxTextLength,
                              (bytes) => converter.convertBytes(bytes, false), indices, converter.symbols);
    },
  });
}
