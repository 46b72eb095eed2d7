// What a page imports to hold the game.
import { download, unpack } from './archive.js';
import loadProgram from './gullhaven.js';
import { openMachine } from './machine.js';

/** A display's frames do not come quite evenly; one that is this much early still counts. */
const EARLY_MS = 4;
/** A hidden page gets no frames from the display, but the link must stay alive. */
const HIDDEN_FRAME_MS = 250;

function runFrames(game, ended) {
  let due = 0;
  let running = true;
  const frame = () => {
    const now = performance.now();
    if (!running || now < due - EARLY_MS) return;
    due = Math.max(due + 1000 / game.frameRate(), now);
    running = game.runFrame();
    if (!running) ended();
  };
  const onDisplayFrame = () => {
    frame();
    if (running) requestAnimationFrame(onDisplayFrame);
  };
  requestAnimationFrame(onDisplayFrame);
  setInterval(() => document.hidden && frame(), HIDDEN_FRAME_MS);
}

/**
 * Runs the game on the canvas with the id "gamecontent", and fails with a line fit for the player when it cannot.
 * `parameters` are host, port, auth_data, social_id, viewer_id and getparams. `started` is called when the game
 * begins to draw.
 */
export async function startGame(parameters, { started, ended }) {
  const canvas = document.getElementById('gamecontent');
  const beside = name => new URL(name, import.meta.url);
  const [program, machine, loading] =
    await Promise.all([loadProgram(), openMachine(canvas, parameters), download(beside('loading.tar'))]);
  unpack(loading, program.FS, machine.contentFolder);

  const game = new program.Game(machine);
  if (game.failure()) throw new Error(game.failure());
  canvas.shown = () => JSON.parse(game.shown());
  runFrames(game, ended);
  started();

  // 1 starts the game, so it waits until the files are in place.
  const content = await download(beside('content.tar'), ratio => game.setPackageProgress(Math.min(ratio, 0.999)));
  unpack(content, program.FS, machine.contentFolder);
  game.setPackageProgress(1);
}
