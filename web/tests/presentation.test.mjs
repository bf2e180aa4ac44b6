// The presentation mode's keys, under node with no browser: what each key does with the focus
// on each kind of element.
import {test} from "node:test";
import assert from "node:assert/strict";
import {presentationMove} from "../presentation.js";

const body = {tag: "BODY"};
const button = {tag: "BUTTON"};
const cases = [
  // On the page itself, every key of a remote.
  {key: "PageDown", on: body, move: "next"},
  {key: " ", on: body, move: "next"},
  {key: "ArrowRight", on: body, move: "next"},
  {key: "PageUp", on: body, move: "back"},
  {key: "ArrowLeft", on: body, move: "back"},
  {key: "Escape", on: body, move: "leave"},
  {key: "Enter", on: body, move: null},
  {key: "ArrowDown", on: body, move: null},
  // A button takes Space to press itself, and none of the others.
  {key: " ", on: button, move: null},
  {key: " ", on: {tag: "SUMMARY"}, move: null},
  {key: "PageDown", on: button, move: "next"},
  {key: "ArrowLeft", on: button, move: "back"},
  // The field, the slider, the speed's menu and the mode's radio buttons use them all.
  {key: "PageDown", on: {tag: "INPUT", type: "text"}, move: null},
  {key: "ArrowLeft", on: {tag: "INPUT", type: "range"}, move: null},
  {key: "ArrowRight", on: {tag: "INPUT", type: "radio"}, move: null},
  {key: "PageUp", on: {tag: "SELECT"}, move: null},
  {key: " ", on: {tag: "DIV", type: "editable"}, move: null},
  // Escape leaves from anywhere, the field too.
  {key: "Escape", on: {tag: "INPUT", type: "text"}, move: "leave"},
];

test("what each key does, by where the focus is", () => {
  for (const c of cases) {
    assert.equal(presentationMove(c.key, c.on), c.move, `${JSON.stringify(c.key)} on ${c.on.tag} ${c.on.type ?? ""}`);
  }
});
