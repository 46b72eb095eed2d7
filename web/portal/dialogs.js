// The portal's dialogs. Whatever they are given is shown as text.

/** Whether the user has agreed. */
export function confirm(title, text, yes = 'OK') {
  const make = (tag, properties) => Object.assign(document.createElement(tag), properties);
  const form = make('form', { method: 'dialog' });
  form.append(make('button', { value: 'yes', textContent: yes }), make('button', { textContent: 'Cancel' }));
  const dialog = document.body.appendChild(make('dialog'));
  dialog.append(make('h2', { textContent: title }), make('p', { textContent: text }), form);
  dialog.showModal();
  return new Promise(resolve => dialog.addEventListener('close', () => {
    dialog.remove();
    resolve(dialog.returnValue === 'yes');
  }));
}

/** Whether the product has been bought and credited. */
export async function pay(backend, title, product, productId) {
  if (!await confirm(title, `${product}. This is practice: no money is taken.`, 'Pay')) return false;
  const credited = await backend.reportPayment(Number(productId)).catch(() => false);
  if (!credited) await confirm(title, "The game's server has not taken the payment.");
  return credited;
}
