// The script bridge of host/Page.h. Values cross as JSON text.

const DOTTED_NAME = /^[\w$]+(\.[\w$]+)*$/;

/** The value that a name or an expression stands for, and the object that holds it. */
function resolve(name) {
  if (!DOTTED_NAME.test(name)) return { value: window.eval(name) };
  return name.split('.').reduce(({ value }, key) => ({ owner: value, value: value[key] }), { value: window });
}

export class Bridge {
  #element;
  #calls = [];

  constructor(element) {
    this.#element = element;
  }

  call(name, argumentList) {
    try {
      const { owner, value } = resolve(name);
      return JSON.stringify(typeof value === 'function' ? value.apply(owner, JSON.parse(argumentList)) : value);
    } catch (error) {
      console.error(error);
      return undefined;
    }
  }

  /** Gives the game's element a method of that name. */
  expose(name) {
    this.#element[name] = (...values) => void this.#calls.push(JSON.stringify({ name, arguments: values }));
  }

  takeCalls() {
    return this.#calls.splice(0);
  }
}
