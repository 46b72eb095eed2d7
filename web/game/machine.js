// The page's half of src/host/web. The game polls it; it never calls the game, and never throws at it.
import { Audio } from './audio.js';
import { Bridge } from './bridge.js';
import { network } from './network.js';
import { openStore } from './store.js';
import { Surface } from './surface.js';

const POINTS_AN_INCH = 96;

function systemOf(parameters) {
  return {
    parameters: Object.entries(parameters).map(([name, value]) => [name, String(value)]),
    screenWidth: Math.round(screen.width * devicePixelRatio),
    screenHeight: Math.round(screen.height * devicePixelRatio),
    screenDpi: POINTS_AN_INCH * devicePixelRatio,
    language: (navigator.language || 'en').slice(0, 2),
    languages: navigator.languages?.length ? navigator.languages.map(tag => tag.slice(0, 2)) : null,
    memoryMegabytes: (navigator.deviceMemory ?? 2) * 1024,

    alert(title, message, button) {
      const make = (tag, textContent) => Object.assign(document.createElement(tag), { textContent });
      const dialog = document.body.appendChild(make('dialog'));
      dialog.append(make('h2', title), make('p', message), make('button', button));
      dialog.lastChild.onclick = () => dialog.close();
      dialog.onclose = () => dialog.remove();
      dialog.showModal();
      return dialog;
    },

    open(url) {
      if (!URL.canParse(url)) return false;
      window.open(url, '_blank', 'noopener');
      return true;
    },
  };
}

export async function openMachine(canvas, parameters) {
  return {
    contentFolder: '/data',
    surface: new Surface(canvas),
    system: systemOf(parameters),
    network,
    // The game prefers its stored login to the page's, so each of a portal's users has a store of his own.
    store: await openStore(`gullhaven/${parameters.social_id}/${parameters.viewer_id}`),
    audio: new Audio(),
    bridge: new Bridge(canvas),
  };
}
