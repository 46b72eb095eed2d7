// The canvas and its input. The numbers are those of host/Input.h and host/Window.h.

const POINTER_ACTIONS = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
const CURSORS = ['default', 'pointer', 'text'];
const MOUSE = 0;
const BACKSPACE = 8, COMPOSING = 229;
/** By `deltaMode`: pixels, lines, pages. */
const STEPS_A_NOTCH = [100, 3, 1];
/** What the browser would take for leaving or scrolling the page. */
const KEPT_KEYS = /^(Tab|Backspace|Enter|Arrow.*|Page.*|Home|End)$/;

const modifiersOf = event => ({ shift: event.shiftKey, ctrl: event.ctrlKey || event.metaKey, alt: event.altKey });

export class Surface {
  /** A page may read the clipboard only while the player pastes, which comes just before the game sees the keys. */
  pasted = '';

  #canvas;
  /** An unseen field: it brings up a phone's keyboard and does the composing of characters. */
  #field = document.createElement('input');
  #typing = false;
  #contextLost = false;
  #events = [{ type: 'active', on: true }];
  /** The browser's ids of the fingers that are down, by their numbers. */
  #fingers = [];

  constructor(canvas) {
    this.#canvas = canvas;
    canvas.tabIndex = 0;
    Object.assign(canvas.style, { touchAction: 'none', outline: 'none' });
    Object.assign(this.#field, { autocapitalize: 'off', autocomplete: 'off', spellcheck: false, tabIndex: -1 });
    this.#field.style.cssText = 'position: fixed; left: 0; top: 0; width: 1px; opacity: 0; pointer-events: none';
    canvas.after(this.#field);

    this.#listenToPointers();
    this.#listenToKeys();
    this.#listenToPage();
    this.#focus();
  }

  /** Tried on a canvas of its own, since the game's keeps the first context that it is given. */
  get offersWebGL() {
    return Boolean(document.createElement('canvas').getContext('webgl'));
  }

  get canDraw() {
    return !this.#contextLost && !document.hidden;
  }

  takeEvents() {
    return this.#events.splice(0);
  }

  /** Gives the canvas a pixel for each of the display's. */
  fit() {
    const canvas = this.#canvas;
    const pixels = points => Math.max(1, Math.round(points * devicePixelRatio));
    const width = pixels(canvas.clientWidth), height = pixels(canvas.clientHeight);
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    return canvas;
  }

  setFullScreen(on) {
    if (on === Boolean(document.fullscreenElement)) return;
    const change = on ? this.#canvas.parentElement.requestFullscreen?.() : document.exitFullscreen();
    change?.catch(error => console.warn(error.message));
  }

  setCursor(cursor) {
    this.#canvas.style.cursor = CURSORS[cursor];
  }

  setTextInput(on) {
    this.#typing = on;
    this.#focus();
  }

  #focus() {
    (this.#typing ? this.#field : this.#canvas).focus({ preventScroll: true });
  }

  #post(type, details) {
    this.#events.push({ type, ...details });
  }

  #placeOf(event) {
    const box = this.#canvas.getBoundingClientRect();
    return { x: (event.clientX - box.left) * devicePixelRatio, y: (event.clientY - box.top) * devicePixelRatio };
  }

  /** Undefined for a finger that is not down. */
  #numberOf(event) {
    if (event.pointerType === 'mouse') return MOUSE;
    const fingers = this.#fingers;
    if (event.type === 'pointerdown') fingers[[...fingers, null].indexOf(null)] = event.pointerId;
    const place = fingers.indexOf(event.pointerId);
    if (place < 0) return undefined;
    if (event.type === 'pointerup' || event.type === 'pointercancel') fingers[place] = null;
    return place + 1;
  }

  #listenToPointers() {
    const canvas = this.#canvas;
    for (const [type, action] of Object.entries(POINTER_ACTIONS)) {
      canvas.addEventListener(type, event => {
        if (event.button > 0) return;
        if (type === 'pointerdown') {
          canvas.setPointerCapture(event.pointerId);
          this.#focus();
        }
        const id = this.#numberOf(event);
        if (id !== undefined) this.#post('pointer', { action, id, ...this.#placeOf(event), ...modifiersOf(event) });
      });
    }
    canvas.addEventListener('mousedown', event => event.preventDefault());
    canvas.addEventListener('mouseleave', () => this.#post('left'));
    canvas.addEventListener('wheel', event => {
      event.preventDefault();
      this.#post('wheel', { ...this.#placeOf(event), notches: event.deltaY / STEPS_A_NOTCH[event.deltaMode] });
    }, { passive: false });
  }

  #postKey(down, code, event) {
    const character = [...event.key ?? ''].length === 1 ? event.key.codePointAt(0) : 0;
    this.#post('key', { down, code, character, ...modifiersOf(event) });
  }

  #listenToKeys() {
    const onKey = event => {
      if (event.keyCode === COMPOSING) return;
      if (KEPT_KEYS.test(event.key) || (event.key === ' ' && !this.#typing)) event.preventDefault();
      this.#postKey(event.type === 'keydown', event.keyCode, event);
    };
    const field = this.#field;
    for (const target of [this.#canvas, field]) target.onkeydown = target.onkeyup = onKey;

    const takeText = event => {
      if (event.isComposing || !field.value) return;
      this.#post('typed', { text: field.value });
      field.value = '';
    };
    field.addEventListener('input', takeText);
    field.addEventListener('compositionend', takeText);
    field.addEventListener('paste', event => {
      event.preventDefault();
      this.pasted = event.clipboardData.getData('text');
    });
    // A phone's keyboard erases without naming a key.
    field.addEventListener('beforeinput', event => {
      if (event.inputType !== 'deleteContentBackward' || field.value) return;
      for (const down of [true, false]) this.#postKey(down, BACKSPACE, new KeyboardEvent('keydown'));
    });
  }

  #listenToPage() {
    document.addEventListener('visibilitychange', () => this.#post('active', { on: !document.hidden }));
    document.addEventListener('fullscreenchange', () =>
      this.#post('fullScreen', { on: Boolean(document.fullscreenElement) }));
    this.#canvas.addEventListener('webglcontextlost', event => {
      event.preventDefault();
      this.#contextLost = true;
    });
    this.#canvas.addEventListener('webglcontextrestored', () => {
      this.#contextLost = false;
      this.#post('context');
    });
  }
}
